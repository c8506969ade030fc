// The committed tables are what the generator computes from the inputs.
#include "CharTables.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

class tst_CharTables : public QObject {
    Q_OBJECT
private slots:
    void regenerate();
};

void tst_CharTables::regenerate()
{
    const CharTablesInputs inputs = CharTablesInputs::defaults(QStringLiteral(CX_SHARED_DATA));
    const QString missing = inputs.missing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("missing input: ") + missing));
    CharTables tables(inputs);
    QVERIFY2(tables.build(), qPrintable(tables.error()));
    const Fixture::WorkFolder dir;
    QVERIFY(tables.write(dir.path()));
    const QStringList names = {QStringLiteral("a.txt"), QStringLiteral("b.txt"),
                               QStringLiteral("d.txt"), QStringLiteral("e.txt"),
                               QStringLiteral("f.txt"), QStringLiteral("h.tsv")};
    for (const QString &name : names) {
        QFile generated(QDir(dir.path()).filePath(name));
        QFile committed(QStringLiteral(CX_SOURCE_DIR "/resources/tables/") + name);
        QVERIFY2(generated.open(QIODevice::ReadOnly), qPrintable(name));
        QVERIFY2(committed.open(QIODevice::ReadOnly),
                 qPrintable(name + QStringLiteral(" is not committed")));
        const QList<QByteArray> a = generated.readAll().split('\n');
        const QList<QByteArray> b = committed.readAll().split('\n');
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (a[i] != b[i])
                QFAIL(qPrintable(QStringLiteral("%1 line %2 differs: generated \"%3\", committed "
                                                "\"%4\" (run datagen chars)")
                                     .arg(name)
                                     .arg(i + 1)
                                     .arg(QString::fromUtf8(a[i]), QString::fromUtf8(b[i]))));
        }
        QVERIFY2(a.size() == b.size(),
                 qPrintable(QStringLiteral("%1: %2 lines generated, %3 committed")
                                .arg(name)
                                .arg(a.size())
                                .arg(b.size())));
    }
}

QTEST_GUILESS_MAIN(tst_CharTables)
#include "tst_CharTables.moc"
