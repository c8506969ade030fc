#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace Datagen {

// The sixty stem-branch pairs: index n has stem n mod 10 and branch n mod 12.
class Sexagenary {
public:
    static int stem(int index) { return index % 10; }
    static int branch(int index) { return index % 12; }
    // Stem and branch must have the same parity; otherwise there is no such pair.
    static std::optional<int> index(int stem, int branch);

    static QChar stemChar(int stem);
    static QChar branchChar(int branch);
    static QString text(int index);
    static std::optional<int> parse(QStringView pair);
};

} // namespace Datagen
