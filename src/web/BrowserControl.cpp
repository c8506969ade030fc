#include "BrowserControl.h"

#include "web/BrowserProbe.h"
#include "web/WebEngineBrowser.h"

namespace Browsers {
namespace {

std::unique_ptr<BrowserControl> createDefault(QWidget *parent)
{
    if (!BrowserProbe::shared().available())
        return nullptr;
    return std::make_unique<WebEngineBrowser>(parent);
}

Factory &factory()
{
    static Factory f = createDefault;
    return f;
}

} // namespace

Factory setFactory(Factory f)
{
    Factory previous = std::move(factory());
    factory() = f ? std::move(f) : Factory(createDefault);
    return previous;
}

std::unique_ptr<BrowserControl> create(QWidget *parent)
{
    return factory()(parent);
}

} // namespace Browsers
