/*
 * Checks how the specification limits and the target typed by a user become numbers, and how a
 * stored limit is turned back into text. ReadSpecLimits throws an EvalError at the first problem,
 * while ReadSpecInput returns the message together with the field at fault. Both depend on the
 * decimal separator of the process, so each test sets it before reading and cleanup() restores the
 * full stop.
 */
#include "platform/Errors.h"
#include "platform/RegionalSettings.h"
#include "stats/SpecLimitsInput.h"

#include <QTest>

class TestSpecLimitsInput final : public QObject {
    Q_OBJECT

private slots:
    // Runs after each row, failed ones included, so no row inherits a comma from the one before.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void read_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        // An invalid QVariant stands for a limit that was not given, which keeps it apart from a
        // limit of 0.
        QTest::addColumn<QVariant>("low");
        QTest::addColumn<QVariant>("high");
        QTest::newRow("both, point") << QChar('.') << "98.0"
                                     << "102.0" << QVariant(98.0) << QVariant(102.0);
        // The blanks around the upper limit are ignored. In the last row a field holding nothing
        // but blanks counts as not given.
        QTest::newRow("both, comma") << QChar(',') << "98,5"
                                     << " 101,5 " << QVariant(98.5) << QVariant(101.5);
        QTest::newRow("upper only") << QChar(',') << ""
                                    << "102" << QVariant() << QVariant(102.0);
        QTest::newRow("lower only, blanks in the other") << QChar('.') << "95"
                                                         << "   " << QVariant(95.0) << QVariant();
    }
    void read() {
        QFETCH(QChar, separator);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QVariant, low);
        QFETCH(QVariant, high);
        SetDecimalSeparator(separator);
        const SpecLimits spec = ReadSpecLimits(lower, upper);
        // Presence is compared first. The values are then read only where there is one, as
        // dereferencing an empty optional is undefined.
        QCOMPARE(spec.lower.has_value(), low.isValid());
        QCOMPARE(spec.upper.has_value(), high.isValid());
        if (spec.lower)
            QCOMPARE(*spec.lower, low.toDouble());
        if (spec.upper)
            QCOMPARE(*spec.upper, high.toDouble());
    }

    void refused_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("message");
        // The message repeats the text as typed and offers it with the right separator. The next
        // row has no number to correct, so its message ends without a suggestion.
        QTest::newRow("point where a comma is the separator")
            << QChar(',') << "98.5"
            << ""
            << QStringLiteral("El límite inferior «98.5» no es un número; use la coma decimal de "
                              "esta sesión: 98,5");
        QTest::newRow("not a number")
            << QChar('.') << ""
            << "abc" << QStringLiteral("El límite superior «abc» no es un número.");
        // One limit may be missing, but not both, and a blank does not count as a limit.
        QTest::newRow("both empty") << QChar('.') << ""
                                    << " "
                                    << "Escriba al menos uno de los dos límites.";
        QTest::newRow("reversed") << QChar('.') << "102"
                                  << "98"
                                  << "El límite inferior debe ser menor que el límite superior.";
        // Equal limits are refused with the same message as reversed ones: the lower limit must be
        // strictly less.
        QTest::newRow("equal") << QChar('.') << "100"
                               << "100"
                               << "El límite inferior debe ser menor que el límite superior.";
    }
    void refused() {
        QFETCH(QChar, separator);
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, message);
        SetDecimalSeparator(separator);
        // Stays empty when nothing is thrown, and the comparison then fails, since each row
        // expects a message.
        QString caught;
        try {
            ReadSpecLimits(lower, upper);
        } catch (const EvalError& error) {
            caught = error.message();
        }
        QCOMPARE(caught, message);
    }

    // The target lies strictly inside the limits it has; the field at fault is named.
    void target_data() {
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("field");
        // The field is carried as an int, a type that QFETCH and QCOMPARE handle without
        // registering the enum. Rows without a fault expect Lower, the value the field has when
        // there is nothing to report.
        const int lowerField = int(SpecField::Lower);
        const int targetField = int(SpecField::Target);
        QTest::newRow("inside") << "98"
                                << "102"
                                << "100.5" << QString() << lowerField;
        QTest::newRow("on the lower limit")
            << "98"
            << "102"
            << "98"
            << "El objetivo debe estar entre los límites." << targetField;
        QTest::newRow("above the upper limit")
            << "98"
            << "102"
            << "102.5"
            << "El objetivo debe estar entre los límites." << targetField;
        QTest::newRow("lower limit only, target below it")
            << "98"
            << ""
            << "97"
            << "El objetivo debe estar entre los límites." << targetField;
        // With no lower limit the target has to satisfy the upper one alone, so 97 is accepted
        // under 102.
        QTest::newRow("upper limit only, target below it") << ""
                                                           << "102"
                                                           << "97" << QString() << lowerField;
        QTest::newRow("target not a number")
            << "98"
            << "102"
            << "cien" << QStringLiteral("El objetivo «cien» no es un número.") << targetField;
        // Too large for a double, yet reported by its size and not as text that is no number. It
        // is also above the upper limit, but the size is reported first.
        QTest::newRow("limit too large")
            << "1e999"
            << "102"
            << ""
            << QStringLiteral("El límite inferior «1e999» es demasiado grande: los límites y el "
                              "objetivo van de -1E15 a 1E15.")
            << lowerField;
        // Finite, but a chart cannot span them.
        QTest::newRow("limits of ±1e308")
            << "-1e308"
            << "1e308"
            << ""
            << QStringLiteral("El límite inferior «-1e308» es demasiado grande: los límites y "
                              "el objetivo van de -1E15 a 1E15.")
            << lowerField;
        // The target has the same bounds as the limits. Above a lone lower limit of 98 it would
        // otherwise be in place.
        QTest::newRow("a target of 1e16")
            << "98"
            << ""
            << "1e16"
            << QStringLiteral("El objetivo «1e16» es demasiado grande: los límites y el "
                              "objetivo van de -1E15 a 1E15.")
            << targetField;
        // The bounds themselves are allowed: -1e15 and 1e15 pass.
        QTest::newRow("the largest limits") << "-1e15"
                                            << "1e15"
                                            << "0" << QString() << lowerField;
    }
    void target() {
        QFETCH(QString, lower);
        QFETCH(QString, upper);
        QFETCH(QString, target);
        QFETCH(QString, fault);
        QFETCH(int, field);
        SetDecimalSeparator(QLatin1Char('.'));
        // Nothing is caught here, because the fault comes back in the result.
        const SpecInput input = ReadSpecInput(lower, upper, target);
        QCOMPARE(input.fault, fault);
        QCOMPARE(int(input.field), field);
        if (fault.isEmpty())
            QCOMPARE(input.spec.target, std::optional<double>(target.toDouble()));
    }

    // What is shown back reads as the value that was stored, with the regional separator.
    void shownBack_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << QChar(',') << 98.0 << "98";
        QTest::newRow("comma") << QChar(',') << 101.25 << "101,25";
        QTest::newRow("point") << QChar('.') << 0.1 << "0.1";
        // Fourteen digits must survive, more than the six that number formatting in Qt gives by
        // default.
        QTest::newRow("many digits") << QChar('.') << 99.123456789012 << "99.123456789012";
    }
    void shownBack() {
        QFETCH(QChar, separator);
        QFETCH(double, value);
        QFETCH(QString, text);
        SetDecimalSeparator(separator);
        QCOMPARE(SpecLimitText(value), text);
        // Reads the text back under the same separator. The upper limit is left empty, which is
        // allowed, so the lower one is present and can be dereferenced.
        QCOMPARE(*ReadSpecLimits(SpecLimitText(value), QString()).lower, value);
        // A limit that was not given is shown as an empty field, which ReadSpecLimits takes as not
        // given again.
        QCOMPARE(SpecLimitText(std::nullopt), QString());
    }
};

// No window is opened, so a QCoreApplication is enough. The moc file has to follow the class, as
// it defines members of it.
QTEST_GUILESS_MAIN(TestSpecLimitsInput)
#include "tst_speclimitsinput.moc"
