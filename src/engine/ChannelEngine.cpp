/*
 * Supplies the gate address that the inherited testUrl starts from.
 */
#include "ChannelEngine.h"

#include "engine/ServiceLinks.h"

QString ChannelEngine::gateUrl() const
{
    return ServiceLinks::gateUrl(true, channelCode());
}
