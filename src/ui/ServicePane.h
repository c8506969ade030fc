#pragma once

#include "web/WebPane.h"

class Prompts;

// The web pane of the step pages: it shows the online service's pages, which carry the product
// name in their title, and tells the user when a page fails (no network, or a page elsewhere).
class ServicePane : public WebPane {
    Q_OBJECT
public:
    ServicePane(QWidget *parent, int style, Prompts &prompts);

    static QString networkMessage();

private:
    void loadCheckedHandler(bool passed);

    Prompts &m_prompts;
};
