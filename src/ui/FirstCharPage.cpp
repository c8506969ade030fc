/*
 * Feeds the shared filter grid with the engine's first characters and rebuilds it on each show.
 */
#include "FirstCharPage.h"

#include "ui/MainWindow.h"

FirstCharPage::FirstCharPage(QWidget *parent, int style, MainWindow &window, int index)
    : CharacterFilterPage(parent, style, window, index)
{
    // Inside the base constructor virtual calls would not reach the overrides below.
    rebuildGrid();
}

void FirstCharPage::onShow()
{
    rebuildGrid();
}

const CharCounts &FirstCharPage::charCounts() const
{
    return mainWindow().engine().firstCharCounts();
}

QString FirstCharPage::requiredChars() const
{
    return mainWindow().engine().requiredFirstChars();
}

void FirstCharPage::removeNamesWithChars(const std::vector<CharKey> &keys)
{
    mainWindow().engine().removeByFirstChars(keys);
}
