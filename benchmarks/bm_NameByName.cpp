// The name-by-name page's first group-mode page over about 1,000,000 candidates (a generated
// project: the full-combination library, every name a candidate), against building the same
// number of bare tick boxes and links, with their texts made beforehand, in a grid of the same
// columns, timed in the same iteration. `page_us` and `bare_us` are the mean times, `ratio` =
// page_us / bare_us, `shown` the names on the page, `keys` the first-position keys of the
// library.
// Arg perKey: the names of one first-position key (the first characters pair with that many
// second characters), so the page holds two groups of 40, seven groups of 8, or one group of 183
// (the largest family of real names). Arg singles: 1 adds a group of 2,500 one-character names,
// whose star key then comes first, so the page is that one group.
#include "BenchRecord.h"
#include "RecordWindow.h"
#include "WidgetBenchmarkMain.h"
#include "WidgetNames.h"

#include "ui/MainWindow.h"
#include "ui/NameByNamePage.h"

#include "data/SettingsRecord.h"
#include "web/BrowserControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

constexpr int NAMES = 1'000'000;
constexpr int STROKE_GROUPS = 25; // one record group per first stroke count

struct Project {
    QByteArray record;
    qint32 names = 0;
};

Project millionNames(int perKey, bool singles)
{
    SettingsRecord r = benchRecord(QStringLiteral("八字喜金"));
    const int singleNames = singles ? 2500 : 0;
    // The character information ranks none of the characters from U+3400 on: their keys follow
    // the star's and one another in code order.
    const char16_t firstBase = singles || perKey > 50 ? 0x3400 : 0x4E00;
    const int firsts = (NAMES - singleNames) / perKey / STROKE_GROUPS;
    QString seconds;
    for (int k = 0; k < perKey; ++k)
        seconds.append(QChar(char16_t(0x6C00 + k)));
    for (int g = 0; g < STROKE_GROUPS; ++g) {
        NameGroup group;
        group.firstStrokes = g + 1;
        for (int k = 0; k < firsts; ++k)
            group.firstChars.append(QChar(char16_t(firstBase + k)));
        group.secondStrokes = 6;
        group.secondChars = seconds;
        r.groups.push_back(group);
    }
    if (singles) {
        NameGroup group;
        group.firstStrokes = 7;
        for (int k = 0; k < singleNames; ++k)
            group.firstChars.append(QChar(char16_t(0x3400 + k)));
        r.groups.push_back(group);
    }
    return {encodeSettings(r), firsts * perKey * STROKE_GROUPS + singleNames};
}

// The bare widgets: one ticked box in the large font and one link per name, in a grid, built
// the cheapest way: in a fresh container that is shown once when complete, the previous one
// deleted whole.
void buildBare(std::unique_ptr<QWidget> &area, QWidget *host, const QStringList &labels,
               const QStringList &links, int columns, const QFont &font)
{
    area.reset();
    area = std::make_unique<QWidget>(host);
    auto *grid = new QGridLayout(area.get());
    int cell = 0;
    for (qsizetype k = 0; k < labels.size(); ++k) {
        auto *box = new QCheckBox(labels[k], area.get());
        box->setChecked(true);
        box->setFont(font);
        grid->addWidget(box, cell / columns, cell % columns);
        ++cell;
        auto *link = new QLabel(links[k], area.get());
        grid->addWidget(link, cell / columns, cell % columns);
        ++cell;
    }
    grid->activate();
    area->setMinimumSize(grid->sizeHint());
    area->show();
}

using Clock = std::chrono::steady_clock;

void BM_FirstGroupPage(benchmark::State &state)
{
    QTemporaryDir dir; // no working-folder "h.db3": the built-in character information
    // The web panes in text mode: no browser starts, nothing is fetched.
    Browsers::setFactory([](QWidget *) { return std::unique_ptr<BrowserControl>(); });
    QDir::setCurrent(dir.path());
    const Project project = millionNames(int(state.range(0)), state.range(1) != 0);
    RecordWindow window(nullptr, project.record);
    window.openMainViewNow();
    window.showPage(5);
    QCoreApplication::processEvents();
    auto *page = static_cast<NameByNamePage *>(window.pages()[5]);
    const NamingEngine &engine = window.engine();
    if (engine.selectedCount() != project.names) {
        state.SkipWithError("the record does not give every name as a candidate");
        return;
    }

    page->rebuild(false);
    QStringList labels, links;
    const std::vector<QCheckBox *> boxes = nameBoxes(page);
    for (size_t k = 0; k < boxes.size(); ++k) {
        labels.append(boxes[k]->text());
        links.append(testLinks(page)[k]->text());
    }
    // The pane keeps its size, so the page keeps its columns.
    const int columns = nameGridColumns(page);
    QWidget host;
    host.resize(nameScroller(page)->size());
    host.show();
    std::unique_ptr<QWidget> bare;
    buildBare(bare, &host, labels, links, columns, window.largeFont()); // warm

    Clock::duration pageTime{}, bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        page->rebuild(false);
        const auto t1 = Clock::now();
        buildBare(bare, &host, labels, links, columns, window.largeFont());
        const auto t2 = Clock::now();
        pageTime += t1 - t0;
        bareTime += t2 - t1;
        // The deferred deletions and shows of both, untimed.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    const double iterations = double(state.iterations());
    auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / iterations;
    };
    state.counters["page_us"] = us(pageTime);
    state.counters["bare_us"] = us(bareTime);
    state.counters["ratio"] = us(pageTime) / us(bareTime);
    state.counters["shown"] = double(labels.size());
    state.counters["keys"] = double(engine.firstCharCounts().size());
}

} // namespace

BENCHMARK(BM_FirstGroupPage)
    ->Args({40, 0})
    ->Args({8, 0})
    ->Args({183, 0})
    ->Args({40, 1})
    ->ArgNames({"perKey", "singles"})
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return runWidgetBenchmarks(argc, argv);
}
