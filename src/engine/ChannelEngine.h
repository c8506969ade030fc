#pragma once

#include "engine/NamingEngine.h"

// The engine of a project generated from the birth dialog: its gate is the channel's own host.
class ChannelEngine : public NamingEngine {
public:
    using NamingEngine::NamingEngine;

    QString gateUrl() const override;
};
