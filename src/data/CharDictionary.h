#pragma once

#include "CharSet.h"
#include "FiveElement.h"

#include <QString>

#include <map>

// Characters by stroke count and element, from "d.db3" (girls) or "e.db3" (boys).
class CharDictionary {
public:
    // Sections opened by header lines ending in "画："; the k-th header opens the section of k
    // strokes whatever number it shows. Entries are 字(金), any number per line; malformed
    // ones are skipped, and entries before the first header go under 0 strokes. A read failure
    // ends the loading with a trace and keeps what was read.
    static CharDictionary load(const QString &path);

    // A new copy of the set for that stroke count and element; empty when either is missing.
    CharSet chars(qint32 strokes, FiveElement element) const;

    const std::map<qint32, std::map<FiveElement, CharSet>> &byStrokes() const
    {
        return m_byStrokes;
    }

private:
    void addLine(const QString &line, qint32 strokes);

    std::map<qint32, std::map<FiveElement, CharSet>> m_byStrokes;
};
