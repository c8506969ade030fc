/*
 * Checks how a full name is split into surname and given name and what is then counted. A small
 * surname list is loaded once; each test fills a corpus of its own through addName(), which
 * returns false and counts nothing for a name it cannot use. The counts are kept by sex, 0 for
 * girls and 1 for boys, except the surname uses, which cover both.
 */
#include "NameCorpus.h"
#include "SurnameList.h"
#include "TestSupport.h"

#include <QFile>
#include <QTest>

class tst_NameCorpus : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void split_data();
    void split();
    void counts();

private:
    Fixture::WorkFolder m_dir;
    SurnameList m_surnames;
};

void tst_NameCorpus::initTestCase()
{
    // 王 appears twice to show that repeats are dropped, and 欧 stands beside 欧阳 so that a name can
    // match either.
    Fixture::writeFile(QStringLiteral("surnames.tsv"),
                       "NameB\tTF\n王\t9\n李\t8\n欧阳\t3\n欧\t2\n王\t1\n");
    QVERIFY(m_surnames.load(QStringLiteral("surnames.tsv")));
    QCOMPARE(m_surnames.single(), (QList<QChar>{u'王', u'李', u'欧'})); // list order, once each
    QCOMPARE(m_surnames.doubleCount(), 1);
}

void tst_NameCorpus::split_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("given"); // empty: skipped
    QTest::newRow("one-character given")
        << QStringLiteral("王明") << QStringLiteral("男") << QStringLiteral("明");
    QTest::newRow("two-character given")
        << QStringLiteral("李思雨") << QStringLiteral("女") << QStringLiteral("思雨");
    // With four characters the two-character surname is taken, though 欧 alone would match too.
    QTest::newRow("four characters, double surname")
        << QStringLiteral("欧阳子轩") << QStringLiteral("男") << QStringLiteral("子轩");
    // With three characters the single surname wins: 欧 and 阳轩, not 欧阳 and 轩.
    QTest::newRow("three characters keep a single surname")
        << QStringLiteral("欧阳轩") << QStringLiteral("男") << QStringLiteral("阳轩");
    // 王 would leave three characters, more than a given name may have here, so the name is
    // skipped.
    QTest::newRow("four characters, single surname")
        << QStringLiteral("王子文轩") << QStringLiteral("男") << QString();
    QTest::newRow("unknown surname") << QStringLiteral("赵明") << QStringLiteral("男") << QString();
    QTest::newRow("non-Han") << QStringLiteral("王·明") << QStringLiteral("男") << QString();
    QTest::newRow("latin") << QStringLiteral("王A") << QStringLiteral("女") << QString();
    QTest::newRow("surname only") << QStringLiteral("王") << QStringLiteral("女") << QString();
    QTest::newRow("no gender") << QStringLiteral("王明") << QStringLiteral("未知") << QString();
}

void tst_NameCorpus::split()
{
    QFETCH(QString, name);
    QFETCH(QString, gender);
    QFETCH(QString, given);
    NameCorpus corpus;
    QCOMPARE(corpus.addName(name, gender, m_surnames), !given.isEmpty());
    // The unknown gender is looked up under the boys, where its count must be 0.
    const int sex = gender == QStringLiteral("女") ? 0 : 1;
    const NameCorpus::Counts &c = corpus.counts(sex);
    QCOMPARE(c.names, given.isEmpty() ? 0 : 1);
    for (const QChar ch : given)
        QCOMPARE(c.all.value(ch), 1);
    // Together with the loop above this shows that nothing else was counted, the surname included.
    // It relies on the given names in the table having no repeated character.
    QCOMPARE(int(c.all.size()), int(given.size()));
    if (given.size() == 2) {
        QCOMPARE(c.first, (QHash<QChar, int>{{given[0], 1}}));
        QCOMPARE(c.last, (QHash<QChar, int>{{given[1], 1}}));
    } else {
        // A one-character given name has neither a first nor a last character to count.
        QVERIFY(c.first.isEmpty() && c.last.isEmpty());
    }
}

void tst_NameCorpus::counts()
{
    NameCorpus corpus;
    corpus.addName(QStringLiteral("王雨"), QStringLiteral("女"), m_surnames);
    corpus.addName(QStringLiteral("李雨雨"), QStringLiteral("女"), m_surnames);
    corpus.addName(QStringLiteral("李雨"), QStringLiteral("男"), m_surnames);
    const NameCorpus::Counts &girls = corpus.counts(0);
    // 1 from 王雨 and 2 from 李雨雨.
    QCOMPARE(girls.all.value(u'雨'), 3); // every occurrence counts
    QCOMPARE(girls.first.value(u'雨'), 1);
    QCOMPARE(girls.last.value(u'雨'), 1);
    QCOMPARE(girls.oneCharacter, 1);
    QCOMPARE(girls.twoCharacter, 1);
    QCOMPARE(corpus.counts(1).all.value(u'雨'), 1);
    // One girl's and one boy's name.
    QCOMPARE(corpus.surnameUses(u'李'), 2);
    QCOMPARE(corpus.surnameUses(u'王'), 1);
    // Added last, so that it cannot disturb the boys' counts checked above.
    corpus.addName(QStringLiteral("欧阳子轩"), QStringLiteral("男"), m_surnames);
    QCOMPARE(corpus.surnameUses(u'欧'), 0); // a two-character surname counts for neither
}

QTEST_GUILESS_MAIN(tst_NameCorpus)
#include "tst_NameCorpus.moc"
