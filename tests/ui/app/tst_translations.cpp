/*
 * Checks that Qt's own texts turn Spanish when its translation files are found and stay English
 * when they are not. The English test has to run first, since a translation already loaded would
 * spoil it.
 */
#include "app/Startup.h"

#include <QAbstractButton>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

class TestTranslations : public QObject {
    Q_OBJECT

    static QString ButtonText(QMessageBox::StandardButton which) {
        // A new box is made for each question because its buttons take their text when they are
        // built. Only Yes and No exist in it.
        QMessageBox box(QMessageBox::Question, QStringLiteral("Guardar archivo?"), QString(),
                        QMessageBox::Yes | QMessageBox::No);
        return box.button(which)->text();
    }

private slots:
    // Without the translation files the program starts as it is, in English, and says nothing.
    void missingTranslationsChangeNothing() {
        QTemporaryDir empty;
        QVERIFY(!LoadQtTranslations(empty.path()));
        QCOMPARE(ButtonText(QMessageBox::Yes), QStringLiteral("&Yes"));
    }

    void qtSpeaksSpanish() {
        QVERIFY(LoadQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCOMPARE(ButtonText(QMessageBox::Yes), QStringLiteral("&Sí"));
        QCOMPARE(ButtonText(QMessageBox::No), QStringLiteral("&No"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Ver en:"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
