/*
 * Finds the form to count through the override list first and an OpenCC converter second. The
 * object owns the converter from a successful open() until its destructor; before that,
 * openccForm() returns its input.
 */
#include "TraditionalForms.h"

#include "HandLists.h"

#include <QList>

#include <opencc.h>

TraditionalForms::~TraditionalForms()
{
    if (m_converter)
        opencc_close(m_converter);
}

bool TraditionalForms::open(const QString &config)
{
    const opencc_t od = opencc_open(config.toUtf8().constData());
    // OpenCC reports failure as -1, not null. Returning before the assignment keeps that value out
    // of m_converter, which the destructor would otherwise close.
    if (od == reinterpret_cast<opencc_t>(-1)) {
        m_error = QStringLiteral("OpenCC cannot open %1: %2")
                      .arg(config, QString::fromUtf8(opencc_error()));
        return false;
    }
    m_converter = od;
    return true;
}

char32_t TraditionalForms::openccForm(char32_t character) const
{
    if (!m_converter)
        return character;
    const QByteArray in = QString::fromUcs4(&character, 1).toUtf8();
    char *out = opencc_convert_utf8(m_converter, in.constData(), size_t(in.size()));
    if (!out)
        return character;
    const QList<uint> converted = QString::fromUtf8(out).toUcs4();
    // The buffer belongs to OpenCC and needs its own free function; the text has already been
    // copied into converted.
    opencc_convert_utf8_free(out);
    // A single character converts through the character table; anything else keeps it.
    return converted.size() == 1 ? char32_t(converted.first()) : character;
}

char32_t TraditionalForms::countedForm(char32_t character, Source *source) const
{
    for (const FormOverride &o : HandLists::formOverrides()) {
        if (o.character == character) {
            if (source)
                *source = Source::Override;
            return o.form;
        }
    }
    const char32_t form = openccForm(character);
    // Unchanged also covers a missing converter and a failed conversion, as both give the
    // character back.
    if (source)
        *source = form == character ? Source::Unchanged : Source::OpenCC;
    return form;
}
