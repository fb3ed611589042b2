// What the eye catches on the locations pages, measured on the real QML:
// texts that run into pictures on the narrowest screens.

#include "LocationsScreenFixture.h"

#include <QQmlExtensionPlugin>

// A statically linked QML plugin registers its types only if the executable refers to it. These
// macros make that reference; without them the linker may drop a plugin and an import in the pages
// would fail at run time.
Q_IMPORT_QML_PLUGIN(Norlet_ControlsPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_ScreensPlugin)
Q_IMPORT_QML_PLUGIN(Norlet_PhonePlugin)
Q_IMPORT_QML_PLUGIN(Norlet_TabletPlugin)

using namespace LocationsScreenFixture;

// Each test starts the phone screen at one of two window sizes, signs in, opens the locations and
// compares rectangles in scene coordinates, so that items with different parents can be measured
// against each other.
class TestLocationsLooks : public StandinFixture
{
    Q_OBJECT

    std::unique_ptr<ManualClock> m_clock;

    // The page of `location` on show, all its controls laid out.
    void showPage(Screen &s, int location)
    {
        // The loop only steps forward. A caller that wants several pages must ask for them in
        // rising order, as phonePagesFit does with 1 and then 2; a lower number would leave the
        // selection where it is.
        while (Locations::locationSelectedIndex() < location)
            s.logic()->rightNavClicked();
        m_clock->advance(400);
        QTRY_VERIFY(s.pageItem(location, QStringLiteral("mainImage")));
        QTest::qWait(50);
    }
    // A text item can be wider than the text in it, so the right edge comes from the painted
    // width. An item at x 10 that is 120 wide but paints 60 ends at 70 here, not at 130. This
    // holds for text drawn from the item's left edge.
    QRectF textRect(Screen &s, QQuickItem *text)
    {
        const qreal painted = text->property("paintedWidth").toReal();
        const QRectF r = s.sceneRect(text);
        return QRectF(r.x(), r.y(), painted, r.height());
    }

private slots:
    void initTestCase()
    {
        loadFonts();
        QVERIFY(listenCloud());
    }
    void init()
    {
        QVERIFY(freshCloud());
        m_clock = std::make_unique<ManualClock>();
    }
    void cleanup()
    {
        TestSupport::resetAll();
        m_clock.reset();
    }

    // A forecast's high and low end before the next day's picture (the
    // office's "103° 84°" the widest), and a shared location's owner line
    // keeps clear of the weather picture, on every phone width.
    void phonePagesFit_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::newRow("small phone") << "smallphone" << QSize(284, 427);
        QTest::newRow("phone") << "phone" << QSize(320, 480);
    }
    void phonePagesFit()
    {
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        auto s = start(profile, size);
        QVERIFY(s);
        QVERIFY(signIn(this));
        QVERIFY(open(*s, QStringLiteral("Phone")));

        showPage(*s, 1); // Lake Cabin, shared by its owner
        QQuickItem *owner = s->pageItem(1, QStringLiteral("subTitle"));
        QVERIFY(owner && owner->isVisible());
        // The prefix shows that the line really holds an owner. An empty line could keep its
        // distance from the picture and prove nothing.
        QVERIFY(s->pageItem(1, QStringLiteral("subTitle"))->property("text").toString().startsWith("Owner: "));
        // Two units of air are the least allowed: with the picture's top at 60, the line has to
        // end at 58 or above.
        QVERIFY2(s->sceneRect(owner).bottom() + 2 <= s->sceneRect(s->pageItem(1, QStringLiteral("mainImage"))).top(),
                 "the owner line keeps clear of the weather picture");

        showPage(*s, 2); // the office: "103° 84°" first
        QCOMPARE(s->pageItem(2, QStringLiteral("firecastHiLoLabel1"))->property("text").toString(),
                 QStringLiteral("103° 84°"));
        // For days 1 and 2 the limit is the left edge of the next day's picture. Day 3 has no
        // picture after it, so it gets the window's width less 8: on the 284 wide phone that is
        // 276, and the text must end by 274.
        for (int day = 1; day <= 3; ++day) {
            const QRectF text = textRect(*s, s->pageItem(2, QStringLiteral("firecastHiLoLabel%1").arg(day)));
            const QRectF name = textRect(*s, s->pageItem(2, QStringLiteral("firecastNameLabel%1").arg(day)));
            const qreal limit = day < 3
                ? s->sceneRect(s->pageItem(2, QStringLiteral("forecastImage%1").arg(day + 1))).left()
                : size.width() - 8;
            QVERIFY2(text.right() + 2 <= limit, qPrintable(QStringLiteral("day %1's high and low").arg(day)));
            QVERIFY2(name.right() + 2 <= limit, qPrintable(QStringLiteral("day %1's name").arg(day)));
        }
        QVERIFY(render(*s, *m_clock, profile + QStringLiteral("-office")));
    }

    // The Account and Options dialogs' bodies keep a margin inside their box
    // on every phone width, however narrow: the Account's labels and values,
    // the Options' body and its two buttons.
    void dialogBodyFits_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QStringList>("names"); // the items held inside; none: every text
        // Two dialogs on two phones make four rows, named like "smallphone account". The account
        // rows pass an empty name list, which dialogBodyFits takes as a request to check all texts
        // in the body.
        for (const QString &dialog : {QStringLiteral("account"), QStringLiteral("options")}) {
            const bool account = dialog == QLatin1String("account");
            for (const auto &[profile, size] : {std::pair{QStringLiteral("smallphone"), QSize(284, 427)},
                                                std::pair{QStringLiteral("phone"), QSize(320, 480)}})
                QTest::newRow(qPrintable(profile + QLatin1Char(' ') + dialog))
                    << profile << size << dialog
                    << (account ? QStringLiteral("accountAlertContent") : QStringLiteral("actionAlertContent"))
                    << (account ? QStringList()
                                : QStringList{QStringLiteral("actionAlertContent"), QStringLiteral("accountButton"),
                                              QStringLiteral("logoutButton")});
        }
    }
    void dialogBodyFits()
    {
        QFETCH(QString, profile);
        QFETCH(QSize, size);
        QFETCH(QString, dialog);
        QFETCH(QString, content);
        QFETCH(QStringList, names);
        auto s = start(profile, size);
        QVERIFY(s);
        QVERIFY(signIn(this));
        QVERIFY(open(*s, QStringLiteral("Phone")));
        // The Account dialog is reached through Options, so both kinds of row press the action
        // button first.
        s->logic()->actionButtonClicked();
        if (dialog == QLatin1String("account"))
            s->logic()->accountButtonClicked();
        QQuickItem *body = nullptr;
        // The assignment sits inside the retried condition: the item is looked up again on each
        // try, and body keeps the one that was found visible.
        QTRY_VERIFY((body = s->item(content)) && body->isVisible());
        QQuickItem *box = s->item(QStringLiteral("box"));
        QVERIFY(box);
        QVERIFY(render(*s, *m_clock, profile + QLatin1Char('-') + dialog));
        // Takes 12 off the left and the right and leaves the height alone. A box from 20 to 264
        // allows its contents 32 to 252.
        const QRectF inner = s->sceneRect(box).adjusted(12, 0, -12, 0);
        QList<QPair<QString, QRectF>> held;
        if (names.isEmpty()) {
            // The search follows QObject ownership through all levels below the body. The text
            // class is private to Qt Quick, so it is recognised by its class name instead of a
            // cast.
            for (QQuickItem *item : body->findChildren<QQuickItem *>())
                if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
                    held.append({QLatin1Char('"') + item->property("text").toString() + QLatin1Char('"'), textRect(*s, item)});
            // Pins how many texts were found. If the search came back empty, the loop below would
            // have nothing to check and the test would pass.
            QCOMPARE(held.size(), 8);
        } else {
            for (const QString &name : names) {
                QQuickItem *item = s->item(name);
                QVERIFY2(item, qPrintable(name));
                held.append({name, s->sceneRect(item)});
            }
        }
        // The message adds the 12 back on both sides, so a failure prints the box's real edges and
        // not the narrowed ones.
        for (const auto &[what, r] : held)
            QVERIFY2(r.left() >= inner.left() && r.right() <= inner.right(),
                     qPrintable(QStringLiteral("%1 at %2..%3 in a box of %4..%5")
                                    .arg(what).arg(r.left()).arg(r.right())
                                    .arg(inner.left() - 12).arg(inner.right() + 12)));
    }
};

QTEST_MAIN(TestLocationsLooks)
#include "tst_locationslooks.moc"
