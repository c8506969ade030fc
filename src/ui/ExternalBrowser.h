#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opens an address in the user's default web browser (the "测一下" links). The opening goes
// through a replaceable opener, so that tests can see the address without a browser starting.
class ExternalBrowser {
public:
    // True when the system took the address.
    using Opener = std::function<bool(const QUrl &address)>;

    // False when the system has no browser to open it with.
    static bool open(const QString &address);
    // Installs an opener and returns the one before it; an empty opener restores the system's.
    static Opener setOpener(Opener opener);
};
