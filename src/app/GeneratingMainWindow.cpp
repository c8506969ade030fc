/*
 * Decides at session start between opening a stored project and generating a new settings record
 * in memory. Without both stored files it asks for birth data in a loop until the generator
 * accepts an attempt, then hands the finished bytes to a new ChannelEngine. Refused input goes
 * through one dialog, which either leads back to the question or ends the program.
 */
#include "GeneratingMainWindow.h"

#include "data/FatalDataError.h"
#include "data/ProgramWords.h"
#include "data/SettingsGenerator.h"
#include "engine/ChannelEngine.h"
#include "ui/Prompts.h"

#include <QBuffer>
#include <QFileInfo>

#include <cstdio>

namespace {

// A rejection box: OK asks again, Cancel ends the program at once.
void rejectOrEnd(Prompts &prompts, QWidget *parent, const QString &title, const QString &text)
{
    const Prompts::Message box{QMessageBox::NoIcon, title, text,
                               QMessageBox::Ok | QMessageBox::Cancel};
    if (prompts.message(parent, box) != QMessageBox::Ok)
        exitNow(-1);
}

} // namespace

GeneratingMainWindow::GeneratingMainWindow(QString channelCode, qint32 channelNumber,
                                           Prompts *prompts)
    : MainWindow(prompts)
    , m_channelCode(std::move(channelCode))
    , m_channelNumber(channelNumber)
{
}

QByteArray GeneratingMainWindow::birthLine(const BirthData &birth)
{
    // The minute is left out and nothing is padded with zeros, so May is written as 5.
    return QByteArray::number(birth.year) + ' ' + QByteArray::number(birth.month) + ' ' +
           QByteArray::number(birth.day) + ' ' + QByteArray::number(birth.hour) + '\n';
}

void GeneratingMainWindow::loadSession()
{
    // One file alone is not enough: unless both exist, the birth data is asked for.
    if (QFileInfo::exists(ProgramWords::charInfoFile()) &&
        QFileInfo::exists(ProgramWords::settingsFile())) {
        MainWindow::loadSession();
        return;
    }
    SettingsGenerator &generator = SettingsGenerator::shared();
    generator.loadElementTable();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    bool accepted = false;
    while (!accepted) {
        const std::optional<BirthData> birth = prompts().birthData(shell());
        if (!birth) {
            rejectOrEnd(prompts(), shell(), QStringLiteral("请输入姓"), QStringLiteral("请输入姓"));
            continue;
        }
        // Both limits are accepted, so 1950 and 2015 pass while 1949 and 2016 are refused. The
        // test stands before the output below, so a refused year prints nothing.
        if (birth->year < 1950 || birth->year > 2015) {
            rejectOrEnd(prompts(), shell(), QStringLiteral("出生年份不支持"),
                        QStringLiteral("出生年份必须在1950到2015之间"));
            continue;
        }
        const QByteArray line = birthLine(*birth);
        std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        // The line goes out before the surname is judged, so an attempt refused for its surname
        // has been printed too. The flush delivers it now, even to a pipe, instead of leaving it
        // buffered while a dialog waits.
        std::fflush(stdout);
        // The surname table holds single characters: "欧阳" is refused like a surname it lacks,
        // never taken as 欧, whose names would be another family's.
        accepted = birth->surname.size() == 1 &&
                   generator.writeSettings(m_channelCode, m_channelNumber, birth->surname.front(),
                                           birth->year, birth->month, birth->day, birth->hour,
                                           birth->minute, QString(), sexOf(birth->male), buffer);
        if (!accepted) {
            rejectOrEnd(prompts(), shell(), QStringLiteral("输入无效"),
                        QStringLiteral("请检查姓是否正确输入"));
            // The next attempt starts from nothing: no byte of this one may reach the engine.
            buffer.close();
            // Cleared only after the close, because an open QBuffer would keep its old write
            // position over the emptied array.
            bytes.clear();
        }
    }
    buffer.close();
    setEngine(std::make_unique<ChannelEngine>(bytes));
    shell()->setWindowTitle(productTitle());
}
