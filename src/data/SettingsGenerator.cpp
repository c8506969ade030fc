/*
 * Builds a settings record from lookup tables that are loaded on demand. The surname gives a
 * stroke count, which selects a row of stroke pairs for the child's sex; the birth time gives one
 * element. Each pair is then turned into a group of candidate characters having those strokes and
 * that element. The accessors load the tables they need, so callers need no set order, and the
 * loaded flags keep a table from being read twice.
 */
#include "SettingsGenerator.h"

#include "DataChains.h"
#include "SettingsRecord.h"

#include <QIODevice>
#include <QtDebug>

#include <exception>

SettingsGenerator &SettingsGenerator::shared()
{
    static SettingsGenerator generator;
    return generator;
}

void SettingsGenerator::ensureCombos()
{
    if (m_combosLoaded)
        return;
    // Set before the loads, so a load that throws is not tried again by a later call.
    m_combosLoaded = true;
    m_girlCombos = StrokeComboTable::load(DataFiles::builtIn(QStringLiteral("a.db3")));
    m_boyCombos = StrokeComboTable::load(DataFiles::builtIn(QStringLiteral("b.db3")));
}

void SettingsGenerator::ensureDictionaries()
{
    // Comes before the flag check and the dictionaries, which fixes the reading order: the
    // combination tables are always first.
    ensureCombos();
    if (m_dictionariesLoaded)
        return;
    m_dictionariesLoaded = true;
    m_girlDictionary = CharDictionary::load(DataFiles::builtIn(QStringLiteral("d.db3")));
    m_boyDictionary = CharDictionary::load(DataFiles::builtIn(QStringLiteral("e.db3")));
    m_surnames = SurnameTable::load(DataFiles::builtIn(QStringLiteral("f.db3")));
}

void SettingsGenerator::loadElementTable()
{
    // Keeps the same order here: the combination tables are read before the element table.
    ensureCombos();
    if (m_elementsLoaded)
        return;
    m_elementsLoaded = true;
    m_elements = ElementTable::load(DataFiles::builtIn(QStringLiteral("c.db3")));
}

const StrokeComboTable &SettingsGenerator::girlCombos()
{
    ensureCombos();
    return m_girlCombos;
}

const StrokeComboTable &SettingsGenerator::boyCombos()
{
    ensureCombos();
    return m_boyCombos;
}

const CharDictionary *SettingsGenerator::forSex(Sex sex)
{
    ensureDictionaries();
    switch (sex) {
    case Sex::Girl:
        return &m_girlDictionary;
    case Sex::Boy:
        return &m_boyDictionary;
    }
    // Reached only by a value outside the enumerators; charsFor turns the null pointer into an
    // empty set.
    return nullptr;
}

CharSet SettingsGenerator::charsFor(qint32 strokes, FiveElement element, Sex sex)
{
    const CharDictionary *dictionary = forSex(sex);
    return dictionary ? dictionary->chars(strokes, element) : CharSet();
}

std::optional<qint32> SettingsGenerator::surnameStrokes(QChar surname)
{
    // This also loads both dictionaries, since the surnames share their loaded flag.
    ensureDictionaries();
    return m_surnames.strokes(surname);
}

QString SettingsGenerator::favouredElement(int year, int month, int day, int hour)
{
    // The generating start loads the table before it asks for birth data; loading it here
    // too keeps a forgotten call from reading as a damaged table.
    loadElementTable();
    return m_elements.favouredElement(year, month, day, hour);
}

bool SettingsGenerator::writeSettings(const QString &channelCode, qint32 channelNumber,
                                      QChar surname, int year, int month, int day, int hour,
                                      int minute, const QString &birthPlace, Sex sex,
                                      QIODevice &output)
{
    // Loaded ahead of the surname lookup, so the element table is read before the dictionaries,
    // even when the surname is then refused.
    loadElementTable();
    const auto strokes = surnameStrokes(surname);
    if (!strokes)
        return false;
    // The surname's stroke count is the key of the row, and the sex picks the table; an empty row
    // means that no combination exists for this count.
    const std::vector<qint16> &row = (sex == Sex::Girl ? girlCombos() : boyCombos()).row(*strokes);
    if (row.empty())
        return false;
    // Asked only after both refusals, so an unusable surname returns false before a birth lookup
    // that can end the process.
    const QString elementName = favouredElement(year, month, day, hour);
    // Dereferenced without a check because a birth without a valid element takes the fatal path
    // inside favouredElement and does not return a name.
    const FiveElement element = *Elements::fromChinese(elementName);
    const qint32 elementOrdinal = Elements::ordinal(element);

    SettingsRecord r;
    r.recordVersion = QStringLiteral("3.3");
    r.channelNumber = channelNumber;
    r.channelCode = channelCode;
    r.surname = surname;
    // The birth and solar fields receive the same values; no calendar conversion takes place here.
    r.birthYear = r.solarYear = year;
    r.birthMonth = r.solarMonth = month;
    r.birthDay = r.solarDay = day;
    r.birthHour = r.solarHour = hour;
    r.birthMinute = r.solarMinute = minute;
    r.birthPlace = birthPlace;
    r.baziSummary = QStringLiteral("八字喜") + elementName;
    r.male = sex == Sex::Boy;
    // Each pair yields at most one group, in row order. Both characters use the same favoured
    // element. If a row has three pairs and the second finds no characters, the record gets two
    // groups.
    for (const qint16 pair : row) {
        const int first = StrokeComboTable::firstStrokes(pair);
        const int last = StrokeComboTable::lastStrokes(pair);
        const CharSet firstChars = charsFor(first, element, sex);
        if (firstChars.isEmpty())
            continue;
        NameGroup group;
        group.firstStrokes = first;
        group.firstElement = elementOrdinal;
        group.firstChars = firstChars.toString();
        // A last count of 0 marks a one-character name: the group keeps its second fields at their
        // defaults and is still stored.
        if (last != 0) {
            const CharSet lastChars = charsFor(last, element, sex);
            // A two-character group needs candidates for both places, so the half-filled group is
            // discarded with its first characters.
            if (lastChars.isEmpty())
                continue;
            group.secondStrokes = last;
            group.secondElement = elementOrdinal;
            group.secondChars = lastChars.toString();
        }
        r.groups.push_back(std::move(group));
    }
    r.baziFallbackText = baziFallbackText();
    r.quickFallbackText = quickFallbackText();
    r.mainstreamCount = 0;

    // A failed open is only traced; the write below is then skipped, although the record is still
    // encoded.
    if (!output.isOpen() && !output.open(QIODevice::WriteOnly))
        qWarning("settings record: the output cannot be opened: %s",
                 qPrintable(output.errorString()));
    // An exception from encoding or writing stops here, so the output is closed in that case too.
    try {
        const QByteArray bytes = encodeSettings(r);
        // A short write counts as a failure just like an error result.
        if (output.isOpen() && output.write(bytes) != bytes.size())
            qWarning("settings record: cannot write: %s", qPrintable(output.errorString()));
    } catch (const std::exception &e) {
        qWarning("settings record: cannot write: %s", e.what());
    }
    output.close();
    // True means that the surname was usable and a record was built; output failures appear only
    // in the trace.
    return true;
}

// Stored in each record whatever the birth data, with \n as the line separator.
QString SettingsGenerator::baziFallbackText()
{
    return QStringLiteral("您的本地浏览器无法运行，下面是文字版的八字分析：\n"
                          "完整详细的八字分析，请在能正常上网的浏览器中打开澄心阁的在线服务查看。");
}

QString SettingsGenerator::quickFallbackText()
{
    return QStringLiteral(
        "您的本地浏览器无法运行，下面是文字版的快速入门：\n"
        "起一个完美的名字，关键在于从最完整的候选名中，以最高的效率找出最令您满意的那一个。\n"
        "澄心阁开创了智能起名的新时代。\n"
        "它以海量的姓名大数据为基础，\n"
        "遵循姓名学的原理，汲取传统文化的精华，\n"
        "从浩如烟海的汉字组合中挑选出最完整的吉祥候选名；\n"
        "再以独创的“智能筛选式起名法”和精心设计的软件，\n"
        "让您无需任何专业的起名知识，只需轻点几下鼠标，就能找到完美的名字。");
}
