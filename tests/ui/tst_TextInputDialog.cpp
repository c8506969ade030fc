#include "ui/LookupCharsDialog.h"
#include "ui/SaveLabelDialog.h"

#include "Keyboard.h"
#include "WidgetNames.h"
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <QTest>
#include <QTimer>

#include <functional>

namespace {

template <typename Dialog> void whenOpen(const std::function<void(Dialog &)> &action)
{
    QTimer::singleShot(0, qApp, [action] {
        auto *dialog = dynamic_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(*dialog);
    });
}

QLabel *explanationOf(QDialog &dialog)
{
    return dialog.findChild<QLabel *>();
}

} // namespace

class tst_TextInputDialog : public QObject {
    Q_OBJECT
private slots:
    void saveLabelStartsWithTheInitialLabel_data();
    void saveLabelStartsWithTheInitialLabel();
    void saveLabelReturnsTheFieldExactly_data();
    void saveLabelReturnsTheFieldExactly();
    void cancelEscapeAndCloseGiveNothing_data();
    void cancelEscapeAndCloseGiveNothing();
    void lookupReturnsTheTextUnchanged();
    void lookupFieldCaretAndWidth();
    void explanationsFollowTheTwoThirdsRule();
    void longExplanationWrapsAtTwoThirdsOfTheMonitor();
    void titlesAndButtons();
};

void tst_TextInputDialog::saveLabelStartsWithTheInitialLabel_data()
{
    QTest::addColumn<std::optional<QString>>("initial");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << std::optional<QString>() << "全家";
    QTest::newRow("a preset") << std::optional<QString>(QStringLiteral("妈妈")) << "妈妈";
    QTest::newRow("not a preset") << std::optional<QString>(QStringLiteral("小舅")) << "小舅";
}

void tst_TextInputDialog::saveLabelStartsWithTheInitialLabel()
{
    QFETCH(std::optional<QString>, initial);
    QFETCH(QString, shown);
    SaveLabelDialog dialog(nullptr, initial);
    QCOMPARE(labelField(&dialog)->currentText(), shown);
    QVERIFY(labelField(&dialog)->isEditable());
    QStringList presets;
    for (int i = 0; i < labelField(&dialog)->count(); ++i)
        presets.append(labelField(&dialog)->itemText(i));
    QCOMPARE(presets, QStringList({"全家", "爸爸", "妈妈", "爷爷", "奶奶", "外公", "外婆"}));
}

void tst_TextInputDialog::saveLabelReturnsTheFieldExactly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::newRow("cleared: empty text, not nothing") << "" << false;
    QTest::newRow("blanks kept") << "  爸爸 " << false;
    QTest::newRow("Enter confirms") << "外婆" << true;
    QTest::newRow("Enter confirms the proposed label untouched") << "<untouched>" << true;
}

void tst_TextInputDialog::saveLabelReturnsTheFieldExactly()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    whenOpen<SaveLabelDialog>([typed, enter](SaveLabelDialog &d) {
        QLineEdit *edit = labelField(&d)->lineEdit();
        if (typed != QLatin1String("<untouched>")) {
            edit->clear();
            typeText(edit, typed);
        }
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            okButton(&d)->click();
    });
    const std::optional<QString> label = SaveLabelDialog::ask(nullptr, std::nullopt);
    QVERIFY(label);
    QCOMPARE(*label, typed == QLatin1String("<untouched>") ? QStringLiteral("全家") : typed);
}

void tst_TextInputDialog::cancelEscapeAndCloseGiveNothing_data()
{
    QTest::addColumn<int>("how"); // 0 取消, 1 Escape, 2 close box
    QTest::newRow("取消") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close box") << 2;
}

void tst_TextInputDialog::cancelEscapeAndCloseGiveNothing()
{
    QFETCH(int, how);
    auto finish = [how](TextInputDialog &d, QWidget *field) {
        if (how == 0)
            cancelButton(&d)->click();
        else if (how == 1)
            QTest::keyClick(field, Qt::Key_Escape);
        else
            d.close();
    };
    whenOpen<SaveLabelDialog>([&](SaveLabelDialog &d) { finish(d, labelField(&d)->lineEdit()); });
    QVERIFY(!SaveLabelDialog::ask(nullptr, QStringLiteral("爸爸")));
    whenOpen<LookupCharsDialog>([&](LookupCharsDialog &d) { finish(d, charsField(&d)); });
    QVERIFY(!LookupCharsDialog::ask(nullptr, QStringLiteral("明")));
}

void tst_TextInputDialog::lookupReturnsTheTextUnchanged()
{
    const QString typed = QStringLiteral(" 明 明a\u3000宇 ");
    whenOpen<LookupCharsDialog>([typed](LookupCharsDialog &d) {
        charsField(&d)->clear();
        typeText(charsField(&d), typed);
        QTest::keyClick(charsField(&d), Qt::Key_Enter);
    });
    QCOMPARE(LookupCharsDialog::ask(nullptr, QString()), std::optional<QString>(typed));
}

void tst_TextInputDialog::lookupFieldCaretAndWidth()
{
    LookupCharsDialog empty(nullptr, QString());
    LookupCharsDialog filled(nullptr, QStringLiteral("明宇华"));
    QCOMPARE(charsField(&filled)->text(), QStringLiteral("明宇华"));
    QCOMPARE(charsField(&filled)->cursorPosition(), 3);
    // The width follows the initial text, with 60 pixels to spare.
    QCOMPARE(charsField(&filled)->width() - charsField(&empty)->width(),
             charsField(&filled)->fontMetrics().horizontalAdvance(QStringLiteral("明宇华")));
    QVERIFY(charsField(&empty)->width() >= 60);
}

void tst_TextInputDialog::explanationsFollowTheTwoThirdsRule()
{
    QWidget parent;
    const int twoThirds = 2 * parent.screen()->geometry().width() / 3;
    SaveLabelDialog save(&parent, std::nullopt);
    LookupCharsDialog lookup(&parent, QString());
    for (QDialog *d : {static_cast<QDialog *>(&save), static_cast<QDialog *>(&lookup)}) {
        QLabel *label = explanationOf(*d);
        QVERIFY(label);
        QVERIFY(label->wordWrap());
        QLabel oneLine(label->text());
        QCOMPARE(label->width(), std::min(oneLine.sizeHint().width(), twoThirds));
    }
}

void tst_TextInputDialog::longExplanationWrapsAtTwoThirdsOfTheMonitor()
{
    QWidget parent;
    QDialog dialog(&parent);
    const int twoThirds = 2 * parent.screen()->geometry().width() / 3;
    const QString longText = QStringLiteral("说明").repeated(200);
    QLabel *label = DialogFrame::explanation(&parent, &dialog, longText);
    QCOMPARE(label->width(), twoThirds);
    // Taller than one line: it wraps instead of widening the dialog.
    QVERIFY(label->heightForWidth(twoThirds) > 3 * label->fontMetrics().height());
    QLabel *shortLabel = DialogFrame::explanation(&parent, &dialog, QStringLiteral("短"));
    QVERIFY(shortLabel->width() < twoThirds);
}

void tst_TextInputDialog::titlesAndButtons()
{
    SaveLabelDialog save(nullptr, std::nullopt);
    LookupCharsDialog lookup(nullptr, QString());
    QCOMPARE(save.windowTitle(), QStringLiteral("存盘命名"));
    QCOMPARE(lookup.windowTitle(), QStringLiteral("可用字速查"));
    for (TextInputDialog *d :
         {static_cast<TextInputDialog *>(&save), static_cast<TextInputDialog *>(&lookup)}) {
        QCOMPARE(okButton(d)->text(), QStringLiteral("确定"));
        QCOMPARE(cancelButton(d)->text(), QStringLiteral("取消"));
        QVERIFY(okButton(d)->isDefault());
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
    }
    QCOMPARE(
        explanationOf(save)->text(),
        QStringLiteral("存盘命名可以区分多人的筛选结果，请选择系统预设的命名或者输入自定义的命名"));
    QCOMPARE(
        explanationOf(lookup)->text(),
        QStringLiteral("请编辑您需要速查的字（可以是多个），可用的速查字会被排到选字区最前面："));
}

QTEST_MAIN(tst_TextInputDialog)
#include "tst_TextInputDialog.moc"
