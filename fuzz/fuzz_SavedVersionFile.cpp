// Saved-version files come from the working folder, which the user (or anything else) may edit.
#include "engine/SavedVersionFile.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const auto masks = SavedVersionFile::read(buffer);
    if (masks) {
        // What was read must write back to the bytes it came from, except the class versions,
        // which are read but not kept.
        QByteArray again = SavedVersionFile::encode(masks->selection, masks->elementMask);
        if (again.size() > qsizetype(size) || buffer.pos() != again.size())
            __builtin_trap();
        const qsizetype second = 4 + 37 + 10 * masks->selection.wordCount();
        for (qsizetype object : {qsizetype(4), second})
            again.replace(object + 6, 8, bytes.mid(object + 6, 8));
        if (bytes.left(again.size()) != again)
            __builtin_trap();
    }
    return 0;
}
