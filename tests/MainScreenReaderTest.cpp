// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// The band lists as a screen reader meets them over the real AT-SPI bus, in both languages: names,
// items, open and closed states, the open action and the events that announce changes.
#include "Main.h"

#include "OwnerDrawComboBox.h"
#include "RadioGroup.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Json = QList<QJsonObject>;

// One JSON object a line, as the probe prints them.
Json ParseLines(const QByteArray &output)
{
    Json objects;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith('{'))
            objects << QJsonDocument::fromJson(line).object();
    return objects;
}

// The probe asks the bus, which asks this process: the event loop keeps running meanwhile.
class Probe
{
public:
    explicit Probe(const QStringList &arguments)
    {
        m_process.start(QStringLiteral(BANDIX_SYSTEM_PYTHON),
                        QStringList{QStringLiteral(BANDIX_ATSPI_PROBE), arguments.front(),
                                    QString::number(QCoreApplication::applicationPid())} +
                            arguments.mid(1));
    }

    bool waitForReady()
    {
        return QTest::qWaitFor(
                   [this] {
                       return m_process.state() == QProcess::NotRunning ||
                              (m_output += m_process.readAllStandardOutput()).contains("ready\n");
                   },
                   20000) &&
               m_process.state() == QProcess::Running;
    }

    Json finish()
    {
        if (!QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, 30000))
            m_process.kill();
        m_output += m_process.readAllStandardOutput();
        if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0)
            qWarning("probe failed: %s", m_process.readAllStandardError().constData());
        return ParseLines(m_output);
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

Json Run(const QStringList &arguments)
{
    return Probe(arguments).finish();
}

QJsonObject Named(const Json &boxes, const QString &name)
{
    for (const QJsonObject &box : boxes)
        if (box["name"].toString() == name)
            return box;
    return {};
}

QStringList States(const QJsonObject &box)
{
    return box["states"].toVariant().toStringList();
}

// The band lists' open-state changes as sent in this process, before any bridge.
QStringList News;

void RecordNews(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::StateChanged ||
        !static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().expanded)
        return;
    const QAccessible::State state = event->accessibleInterface()->state();
    News << (state.expanded && !state.collapsed   ? "expanded"
             : !state.expanded && state.collapsed ? "collapsed"
                                                  : "muddled");
}

} // namespace

class MainScreenReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bandListsOverTheBus_data();
    void bandListsOverTheBus();
};

void MainScreenReaderTest::initTestCase()
{
#ifdef Q_OS_WIN
    QSKIP("AT-SPI is the Linux desktop's accessibility bus; Windows has none");
#endif
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QStringLiteral("xcb") ||
        !qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        QFAIL("needs an X display and a session bus: ctest runs it on the fixture Desktop");
}

void MainScreenReaderTest::bandListsOverTheBus_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("English") << 0
                             << QStringList{"First Band", "Second Band", "Third Band", "Multiplier"}
                             << "Black"
                             << "Brown";
    QTest::newRow("Danish") << 1
                            << QStringList{"Første ring", "Anden ring", "Tredie ring",
                                           "Multiplikator"}
                            << "Sort"
                            << "Brun";
}

void MainScreenReaderTest::bandListsOverTheBus()
{
    QFETCH(int, language);
    QFETCH(QStringList, names);
    QFETCH(QString, first);
    QFETCH(QString, second);

    const QTemporaryDir folder;
    TForm1 form(folder.filePath(QStringLiteral("Bandix")).toStdU16String());
    form.LanguageGrp->setItemIndex(language);
    form.show();
    // No window manager hands out activation here: the window takes it itself.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Closed: named by the caption, the item as text, expandable and collapsed.
    const Json closed = Run({"lists"});
    for (const QString &name : names) {
        const QJsonObject box = Named(closed, name);
        QVERIFY2(!box.isEmpty(), qPrintable(name));
        QCOMPARE(box["text"].toString(), first);
        QVERIFY(States(box).contains("expandable") && States(box).contains("collapsed"));
        QVERIFY(!States(box).contains("expanded"));
        QVERIFY(box["actions"].toVariant().toStringList().contains("ShowMenu"));
    }

    // A keyboard change, then the list opened and closed from the keyboard. Qt's bridge offers each
    // key to the screen reader first and delivers it once the bus answers, so the effects come
    // a moment later.
    Probe listener({"listen", "1.5"});
    QVERIFY(listener.waitForReady());
    QTest::qWait(300); // the bridge learns of the new listener over the bus
    form.Band2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.Band2, Qt::Key_Down);
    QTRY_COMPARE(form.Band2->currentText(), second);
    QTest::keyClick(form.Band2, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(form.Band2->isDroppedDown());
    const QJsonObject open = Named(Run({"lists"}), names[1]);
    QVERIFY2(States(open).contains("expanded") && !States(open).contains("collapsed"),
             qPrintable(States(open).join(',')));
    QCOMPARE(open["text"].toString(), second);
    QTest::keyClick(form.Band2->view(), Qt::Key_Escape);
    QTRY_VERIFY(!form.Band2->isDroppedDown());
    const QJsonObject closedAgain = Named(Run({"lists"}), names[1]);
    QVERIFY(States(closedAgain).contains("collapsed") && !States(closedAgain).contains("expanded"));

    // What the bus carried: the new item (Qt sends a combo box's value change as a name change
    // and a selection change), then the list appearing and taking the focus.
    QStringList heard;
    for (const QJsonObject &event : listener.finish())
        if (event["name"].toString() == names[1])
            heard << QStringLiteral("%1 %2 %3 %4")
                         .arg(event["type"].toString(), event["role"].toString())
                         .arg(event["detail"].toInt())
                         .arg(event["text"].toString());
    const qsizetype value =
        heard.indexOf("object:property-change:accessible-name combo box 0 " + second);
    const qsizetype shown = heard.indexOf("object:state-changed:showing list 1 " + second);
    QVERIFY2(value >= 0 && heard.contains("object:selection-changed combo box 0 " + second) &&
                 shown > value,
             qPrintable(heard.join('\n')));

    // The screen reader's own action opens the list and closes it again.
    Run({"act", names[3], "ShowMenu"});
    QVERIFY(form.Band4->isDroppedDown());
    Run({"act", names[3], "ShowMenu"});
    QVERIFY(!form.Band4->isDroppedDown());

    // The open state's own change events, which this bridge does not pass on (it forwards only
    // checked, active, enabled and focused changes) but newer ones and other platforms do.
    News.clear();
    QAccessible::installUpdateHandler(RecordNews);
    form.Band4->showPopup();
    form.Band4->hidePopup();
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(News, (QStringList{"expanded", "collapsed"}));
}

QTEST_MAIN(MainScreenReaderTest)
#include "MainScreenReaderTest.moc"
