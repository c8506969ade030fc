#pragma once

// A window whose expert-review page has a fake browser, with the number behind "?rand=" fixed,
// so that the review address the page was sent to can be compared with the engine's address of
// the names expected.

#include "FakeBrowser.h"
#include "WidgetNames.h"
#include "WindowFixture.h"

#include "ui/ExpertReviewPage.h"

#include "engine/ServiceLinks.h"

class FixedReviewRandom {
public:
    FixedReviewRandom()
        : m_previous(ServiceLinks::setRandomSource([] { return qint32(7); }))
    {
    }
    ~FixedReviewRandom() { ServiceLinks::setRandomSource(m_previous); }
    FixedReviewRandom(const FixedReviewRandom &) = delete;
    FixedReviewRandom &operator=(const FixedReviewRandom &) = delete;

private:
    ServiceLinks::RandomSource m_previous;
};

struct ReviewWindow {
    explicit ReviewWindow(const SettingsRecord &record)
        : f(record, browsers.factory())
    {
    }

    // The addresses the review page's browser was sent to, in order.
    QStringList reviewNavigations() const
    {
        for (const QPointer<FakeBrowser> &b : browsers.made) {
            if (b && expertReviewPage(f.window)->isAncestorOf(b->widget()))
                return b->navigations;
        }
        return {};
    }

    FixedReviewRandom random;
    FakeBrowsers browsers;
    WindowFixture f;
};
