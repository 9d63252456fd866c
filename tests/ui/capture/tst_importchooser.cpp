/*
 * Drives the ImportChooser dialog through its named child widgets and checks what it derives from
 * a table: preset columns, header flag, summary, accept button, preview and resulting lots. A test
 * builds a chooser with Open, or directly for a paste, changes combos by index and reads the
 * outcome back from the same object. The decimal separator lives outside the class, so init fixes
 * it to a comma and cleanup restores the former one once the dialog is gone.
 */
#include "capture/ImportChooser.h"
#include "platform/RegionalSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// EVALHIST_FIXTURES must be a string literal, because it is joined to the next one at compile
// time. A fixture that cannot be opened ends the whole run, and one that opens must also decode,
// since the result is unwrapped directly.
DecodedTable FixtureText(const QString& name) {
    QFile file(QStringLiteral(EVALHIST_FIXTURES "/import/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return DecodeTableBytes(file.readAll()).value();
}

// Skips the decoding step, so the encoding name is supplied by hand.
DecodedTable Text(const QString& text) {
    return {text, QStringLiteral("UTF-8")};
}

QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

} // namespace

// The chooser of the value and identity columns of a table.
class TestImportChooser : public QObject {
    Q_OBJECT

    QChar separator_;
    std::unique_ptr<ImportChooser> chooser_;

    // The type must match as well as the object name. A missing widget ends the run through
    // qFatal, because QVERIFY returns nothing and cannot be used in a function that has to return
    // a pointer.
    template <typename T> T* Find(const char* name) const {
        T* widget = chooser_->findChild<T*>(QLatin1String(name));
        if (widget == nullptr)
            qFatal("no control %s", name);
        return widget;
    }
    QString Summary() const { return Find<QLabel>("resumen")->text(); }
    bool CanAccept() const { return Find<QPushButton>("btnaceptar")->isEnabled(); }
    // Replaces the previous chooser. The check it installs judges the lots by their count alone,
    // not by their values.
    void Open(const QString& fileName, const DecodedTable& text) {
        chooser_ =
            std::make_unique<ImportChooser>(QStringLiteral("Importar datos"), fileName, text);
        chooser_->SetCheck(
            [](const ImportedLots& lots) { return ImportedLotCountFault(lots.Count()); });
    }
    // Indices are those of the combo, not of the table. In "identidad" the entry "(ninguna)" takes
    // index 0, so index 1 there is column 0, while in "valores" index and column agree.
    void Pick(const char* combo, int index) { Find<QComboBox>(combo)->setCurrentIndex(index); }

private slots:
    void init() {
        separator_ = DecimalSeparator();
        SetDecimalSeparator(u',');
    }
    void cleanup() {
        // The dialog goes first, while the separator it worked with is still in force.
        chooser_.reset();
        SetDecimalSeparator(separator_);
    }

    void offersWhatItFound() {
        // A full path is given here, and the label below must show the file name alone.
        Open(QStringLiteral("/datos/recobros.csv"), FixtureText("libreoffice-es-semicolon.csv"));
        QCOMPARE(chooser_->windowTitle(), QStringLiteral("Importar datos"));
        QCOMPARE(Find<QLabel>("archivo")->text(),
                 QStringLiteral("Archivo: recobros.csv (codificación: UTF-8)"));
        QCOMPARE(Find<QComboBox>("separador")->currentText(), QStringLiteral("Punto y coma (;)"));
        QCOMPARE(Find<QComboBox>("decimal")->currentText(), QStringLiteral("Coma (,)"));
        QVERIFY(Find<QCheckBox>("encabezado")->isChecked());
        const QStringList columns{"Columna 1: Lote", "Columna 2: Lote del fabricante",
                                  "Columna 3: Recobro (%)", "Columna 4: Observación"};
        QCOMPARE(Items(Find<QComboBox>("valores")), columns);
        QCOMPARE(Items(Find<QComboBox>("identidad")), QStringList{"(ninguna)"} + columns);
        QCOMPARE(Find<QComboBox>("valores")->currentIndex(), 2);
        // Index 2 is table column 1, one less because of "(ninguna)". The choice below therefore
        // reads: values in column 2, identities in column 1, header present.
        QCOMPARE(Find<QComboBox>("identidad")->currentIndex(), 2);
        QCOMPARE(Summary(), QStringLiteral("10 valores, para los lotes 1 a 10."));
        QVERIFY(CanAccept());
        QCOMPARE(chooser_->Choice(), (ImportChoice{2, 1, true}));

        const QTableWidget* preview = Find<QTableWidget>("vista");
        // The header and ten lots. With a header shown in row 0, the preview row equals the lot
        // number.
        QCOMPARE(preview->rowCount(), 11);
        QCOMPARE(preview->columnCount(), 4);
        // The field holds a semicolon, which is also the separator of this file, so a split inside
        // the field would show here.
        QCOMPARE(preview->item(4, 1)->text(), QStringLiteral("L-2301-048; reanálisis"));
        QCOMPARE(preview->horizontalHeaderItem(2)->text(), QStringLiteral("Columna 3\n(valores)"));
        QCOMPARE(preview->horizontalHeaderItem(1)->text(),
                 QStringLiteral("Columna 2\n(identidad)"));
        QCOMPARE(preview->verticalHeaderItem(0)->text(), QStringLiteral("Encabezado"));
        QCOMPARE(preview->verticalHeaderItem(10)->text(), QStringLiteral("Lote 10"));
    }

    // The header taken as a row: the names, the lots and the preview follow.
    void headerUnchecked() {
        Open(QStringLiteral("recobros.csv"), FixtureText("libreoffice-es-semicolon.csv"));
        Find<QCheckBox>("encabezado")->setChecked(false);
        // Without a header the name is made of the first three fields, and "..." tells that more
        // rows follow.
        QCOMPARE(Find<QComboBox>("valores")->itemText(2),
                 QStringLiteral("Columna 3: Recobro (%), 99,8, 100,4, ..."));
        // A lot without a number is reported but does not block the import: the header text
        // becomes lot 1 and the choice can still be accepted.
        QCOMPARE(Summary(), QStringLiteral("11 valores, para los lotes 1 a 11. Sin un valor "
                                           "numérico: lote 1 (la captura lo señalará)."));
        QVERIFY(CanAccept());
        // The values are a list counted from 0, the identities a map keyed by lot number, so
        // value(0) and at(1) both speak of lot 1.
        QCOMPARE(chooser_->Lots().values.value(0), QStringLiteral("Recobro (%)"));
        QCOMPARE(chooser_->Lots().ids.at(1), QStringLiteral("Lote del fabricante"));
        QCOMPARE(Find<QTableWidget>("vista")->verticalHeaderItem(0)->text(),
                 QStringLiteral("Lote 1"));
    }

    void choiceOfColumns() {
        Open(QStringLiteral("recobros.csv"), FixtureText("libreoffice-es-semicolon.csv"));
        Pick("identidad", 0);
        // No identity is stored as column -1, and the map of identities is then empty.
        QCOMPARE(chooser_->Choice(), (ImportChoice{2, -1, true}));
        QVERIFY(chooser_->Lots().ids.empty());
        Pick("valores", 0);
        // Position 9 is the tenth lot, whose first column holds its number.
        QCOMPARE(chooser_->Lots().values.value(9), QStringLiteral("10"));
        QCOMPARE(Find<QTableWidget>("vista")->horizontalHeaderItem(0)->text(),
                 QStringLiteral("Columna 1\n(valores)"));
        // The column that held the values before must lose its mark.
        QCOMPARE(Find<QTableWidget>("vista")->horizontalHeaderItem(2)->text(),
                 QStringLiteral("Columna 3"));
        // The identities in the value column: refused until another is chosen.
        Pick("identidad", 1);
        QCOMPARE(Summary(), QStringLiteral("Elija para la identidad del lote una columna distinta "
                                           "de la de los valores."));
        QVERIFY(!CanAccept());
        // Index 4 is table column 3, no longer the value column 0, so the refusal is lifted.
        Pick("identidad", 4);
        QVERIFY(CanAccept());
        QCOMPARE(chooser_->Lots().ids.at(7), QStringLiteral("Columna \"B\" cambiada"));
    }

    void numberOfLots_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("one row under a header")
            << "Recobro\n99,5\n"
            << "El archivo tiene 1 fila de datos; un método tiene de 2 a 100 lotes." << false;
        QTest::newRow("two rows") << "99,5\n100\n"
                                  << "2 valores, para los lotes 1 a 2." << true;
        // Lines such as "L-1;99,1" and "L-10;99,0". The text is used twice, as it is for the upper
        // limit of 100 and with one more line for the first count beyond it.
        QString hundred;
        for (int lot = 1; lot <= 100; ++lot)
            hundred += QStringLiteral("L-%1;99,%2\n").arg(lot).arg(lot % 10);
        QTest::newRow("a hundred rows")
            << hundred << "100 valores, para los lotes 1 a 100." << true;
        QTest::newRow("a hundred and one rows")
            << hundred + QStringLiteral("L-101;98\n")
            << "El archivo tiene 101 filas de datos; un método tiene de 2 a 100 lotes." << false;
        // An empty field, a word and a lone dash are alike: lots 2, 3 and 4 keep their places
        // among the six and are only named in the summary.
        QTest::newRow("values missing and not numbers")
            << "1;99,5\n2;\n3;abc\n4;-\n5;100\n6;98,5\n"
            << "6 valores, para los lotes 1 a 6. Sin un valor numérico: lotes 2, 3, 4 (la "
               "captura los señalará)."
            << true;
    }
    void numberOfLots() {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        QFETCH(bool, accepted);
        Open(QStringLiteral("lotes.txt"), Text(text));
        QCOMPARE(Summary(), summary);
        QCOMPARE(CanAccept(), accepted);
        // Enter takes only a choice that can be taken.
        chooser_->show();
        // The key is sent once the window is really on screen, so the dialog handles it as it
        // would for a user.
        QVERIFY(QTest::qWaitForWindowExposed(chooser_.get()));
        QTest::keyClick(Find<QComboBox>("valores"), Qt::Key_Return);
        // A dialog that was never closed also has the result Rejected. Only the visibility check
        // below shows that Enter did nothing.
        QCOMPARE(chooser_->result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(chooser_->isVisible(), !accepted);
    }

    // Another separator or decimal mark reads the file again.
    void separatorAndMarkChanged() {
        Open(QStringLiteral("columna.txt"), FixtureText("column-es-bom.txt"));
        QCOMPARE(Find<QLabel>("archivo")->text(),
                 QStringLiteral("Archivo: columna.txt (codificación: UTF-8 con BOM)"));
        QCOMPARE(Find<QComboBox>("separador")->currentText(),
                 QStringLiteral("Ninguno (una sola columna)"));
        QCOMPARE(chooser_->Lots().values, (QStringList{"99,5", "100,25", "98,75"}));
        // The texts stay as they were read. What changes is whether they count as numbers, so
        // "99,5" and the others are now reported as not numeric.
        Pick("decimal", 1);
        QCOMPARE(chooser_->Lots().values, (QStringList{"99,5", "100,25", "98,75"}));
        QCOMPARE(Summary(), QStringLiteral("3 valores, para los lotes 1 a 3. Sin un valor "
                                           "numérico: lotes 1, 2, 3 (la captura los señalará)."));
        // Splitting at the comma turns "99,5", "100,25" and "98,75" into the columns 99, 100, 98
        // and 5, 25, 75. The preset value column moves to the second one.
        Pick("separador", 2);
        QCOMPARE(Items(Find<QComboBox>("valores")),
                 (QStringList{"Columna 1: 99, 100, 98", "Columna 2: 5, 25, 75"}));
        QCOMPARE(chooser_->Choice(), (ImportChoice{1, -1, false}));
        QCOMPARE(chooser_->Lots().values, (QStringList{"5", "25", "75"}));
        QCOMPARE(Find<QTableWidget>("vista")->columnCount(), 2);
    }

    // Several copied columns: nothing to read again, and the lots start where the paste goes.
    void forAPaste() {
        chooser_ = std::make_unique<ImportChooser>(
            QStringLiteral("Pegar"),
            TableOfLines({{"Lote", "Recobro"}, {"A", "99,5"}, {"B", "100"}}));
        chooser_->SetFirstLot(7);
        // isVisibleTo tells whether the control would appear with the dialog, which is not shown
        // in this test.
        QVERIFY(!Find<QComboBox>("separador")->isVisibleTo(chooser_.get()));
        QVERIFY(!Find<QComboBox>("decimal")->isVisibleTo(chooser_.get()));
        // Find would end the run here, since the label is expected to be absent.
        QVERIFY(chooser_->findChild<QLabel*>(QStringLiteral("archivo")) == nullptr);
        QCOMPARE(Summary(), QStringLiteral("2 valores, para los lotes 7 a 8."));
        // Row 0 is the header, row 1 is lot 7 and row 2 is lot 8.
        QCOMPARE(Find<QTableWidget>("vista")->verticalHeaderItem(2)->text(),
                 QStringLiteral("Lote 8"));
        QCOMPARE(chooser_->Choice(), (ImportChoice{1, 0, true}));
    }

    // A line of thousands of fields offers no more than a table of lots needs.
    void columnsOffered() {
        // 5000 separators and a last value make 5001 fields in each of the two lines.
        Open(QStringLiteral("ancho.csv"), Text(QString(5000, u';') + QStringLiteral("99,5\n") +
                                               QString(5000, u';') + QStringLiteral("100\n")));
        QCOMPARE(Find<QComboBox>("valores")->count(), ImportChooser::kMaxColumns);
        QCOMPARE(Find<QTableWidget>("vista")->columnCount(), ImportChooser::kMaxColumns);
    }
};

Q_DECLARE_METATYPE(ImportChoice)

QTEST_MAIN(TestImportChooser)
#include "tst_importchooser.moc"
