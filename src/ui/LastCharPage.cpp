/*
 * Feeds the shared filter grid with the engine's last characters and rebuilds it on each show.
 */
#include "LastCharPage.h"

#include "ui/MainWindow.h"

LastCharPage::LastCharPage(QWidget *parent, int style, MainWindow &window, int index)
    : CharacterFilterPage(parent, style, window, index)
{
    // Left to this constructor because the base one cannot reach the overrides below.
    rebuildGrid();
}

void LastCharPage::onShow()
{
    rebuildGrid();
}

const CharCounts &LastCharPage::charCounts() const
{
    return mainWindow().engine().lastCharCounts();
}

QString LastCharPage::requiredChars() const
{
    return mainWindow().engine().requiredLastChars();
}

void LastCharPage::removeNamesWithChars(const std::vector<CharKey> &keys)
{
    mainWindow().engine().removeByLastChars(keys);
}
