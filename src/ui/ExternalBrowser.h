#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens an address in the user's default web browser (the "测一下" links). The opening goes
// through a replaceable opener, so that tests can see the address without a browser starting.
class ExternalBrowser {
public:
    // True when the system took the address; callers ignore the answer.
    using Opener = std::function<bool(const QUrl &address)>;

    static void open(const QString &address);
    // Installs an opener and returns the one before it; an empty opener restores the system's.
    static Opener setOpener(Opener opener);
};
