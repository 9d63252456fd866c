#include "app/CommandStates.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(std::vector<CommandEvent>)

namespace {

// The groups N A C G P K R W as a string of 1 and 0.
QString Pattern(const CommandStates& states) {
    QString pattern;
    for (std::size_t group = 0; group < kCommandGroupCount; ++group)
        pattern +=
            states.Enabled(static_cast<CommandGroup>(group)) ? QLatin1Char('1') : QLatin1Char('0');
    return pattern;
}

} // namespace

class TestCommandStates : public QObject {
    Q_OBJECT

private slots:
    void sequences_data() {
        using E = CommandEvent;
        QTest::addColumn<std::vector<CommandEvent>>("events");
        QTest::addColumn<QString>("pattern"); // N A C G P K R W

        QTest::newRow("start") << std::vector<E>{} << "10000000";
        QTest::newRow("new capture") << std::vector<E>{E::New} << "00100000";
        QTest::newRow("accept on a new capture") << std::vector<E>{E::New, E::Accept} << "00100100";
        QTest::newRow("grid entered") << std::vector<E>{E::New, E::GridEntered} << "00110110";
        QTest::newRow("last-row key")
            << std::vector<E>{E::New, E::GridEntered, E::LastRowKey} << "00111110";
        QTest::newRow("accept after typing")
            << std::vector<E>{E::New, E::GridEntered, E::LastRowKey, E::Accept} << "00101100";
        QTest::newRow("opened") << std::vector<E>{E::Open} << "00101111";
        QTest::newRow("accept on an opened record")
            << std::vector<E>{E::Open, E::Accept} << "00101101";
        // "&Cerrar" on the only child window: Last child first, then Cerrar on capture, so
        // "&Abrir..." ends disabled; the calculation menu keeps its state.
        QTest::newRow("cerrar on the only capture")
            << std::vector<E>{E::Open, E::LastChild, E::CloseOnCapture} << "10000100";
        QTest::newRow("capture closed by its frame")
            << std::vector<E>{E::Open, E::LastChild} << "11000100";
        // With a result window still open: Capture gone first, then Cerrar on capture.
        QTest::newRow("cerrar on capture, results open")
            << std::vector<E>{E::Open, E::CaptureGone, E::CloseOnCapture} << "10000100";
        QTest::newRow("capture closed by its frame, results open")
            << std::vector<E>{E::Open, E::CaptureGone} << "00100101";
        QTest::newRow("then the last result window closes")
            << std::vector<E>{E::Open, E::CaptureGone, E::LastChild} << "11000100";
        // An imported method holds every value: nothing waits for the grid.
        QTest::newRow("imported") << std::vector<E>{E::Imported} << "00111111";
        QTest::newRow("a save of a complete record prints")
            << std::vector<E>{E::New, E::GridEntered, E::Saved} << "00111110";
        QTest::newRow("an opened record changed is saved")
            << std::vector<E>{E::Open, E::OpenedChanged} << "00111111";
        QTest::newRow("new after the last child")
            << std::vector<E>{E::New, E::GridEntered, E::LastChild, E::New} << "00100100";
    }
    void sequences() {
        QFETCH(std::vector<CommandEvent>, events);
        QFETCH(QString, pattern);
        CommandStates states;
        for (CommandEvent event : events)
            states.Apply(event);
        QCOMPARE(Pattern(states), pattern);
    }
};

QTEST_GUILESS_MAIN(TestCommandStates)
#include "tst_commandstates.moc"
