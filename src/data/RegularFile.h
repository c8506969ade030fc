#pragma once

#include <QFile>
#include <QString>

#include <memory>

// Opens a file of the working folder for reading only when it is a regular file (or a link to
// one). A FIFO, a device or a folder in its place gives nullptr without blocking: opening a FIFO
// for reading waits for a writer, which would freeze the program before its window appears.
std::unique_ptr<QFile> openRegularFile(const QString &path,
                                       QIODevice::OpenMode mode = QIODevice::ReadOnly);
