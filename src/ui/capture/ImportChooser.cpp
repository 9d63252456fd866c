/*
 * Lets the user decide how a table of text becomes lot values: which column holds the values,
 * which the lots' identities, and whether the first row is a header. A table read from a file's
 * text can be read again with other separators; one handed over ready-made cannot. Each change of
 * a choice ends in one refresh, which renames the columns, redraws the preview, words the summary
 * and enables or disables acceptance. Filling the lists raises the same signals as the user does,
 * so a flag holds that refresh back until they are complete.
 */
#include "ImportChooser.h"

#include "platform/DialogButtons.h"
#include "platform/HelpContext.h"
#include "platform/TextExcerpt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr qsizetype kListedLots = 10;

// The lots count from 1 within the import, so with firstLot 5 the lots 1 and 3 are listed as "5,
// 7". Ten lots are listed in full; an eleventh adds only the dots.
QString LotNumbers(const QList<int>& lots, int firstLot) {
    QStringList numbers;
    for (qsizetype i = 0; i < lots.size() && i < kListedLots; ++i)
        numbers.append(QString::number(firstLot + lots.at(i) - 1));
    if (lots.size() > kListedLots)
        numbers.append(QStringLiteral("..."));
    return numbers.join(QStringLiteral(", "));
}

QComboBox* Combo(const char* name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    return combo;
}

} // namespace

// Keeps the text beside the table read from it, because Reread needs the text to split it anew.
ImportChooser::ImportChooser(const QString& caption, const QString& fileName,
                             const DecodedTable& text, QWidget* parent)
    : QDialog(parent), text_(text), table_(ReadTable(text.text)) {
    setWindowTitle(caption);
    auto* file = new QLabel(
        tr("Archivo: %1 (codificación: %2)").arg(QFileInfo(fileName).fileName(), text.encoding),
        this);
    file->setObjectName(QStringLiteral("archivo"));
    // Plain text, so that a file name containing markup is shown literally.
    file->setTextFormat(Qt::PlainText);
    Build(true);
    // Goes in after Build, which creates the layout; the cast relies on that being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, file);
}

// Leaves text_ unset: there is nothing to read again, and Reread returns at once.
ImportChooser::ImportChooser(const QString& caption, const ImportedTable& table, QWidget* parent)
    : QDialog(parent), table_(table) {
    setWindowTitle(caption);
    Build(false);
}

void ImportChooser::Build(bool canReread) {
    setObjectName(QStringLiteral("ImportChooser"));
    SetHelpContext(this, kImportHelpContext);
    // Modal to the main window only, so the help that F1 brings stays in front and usable.
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    auto* reading = new QFormLayout;
    separator_ = Combo("separador", this);
    // The marks are stored as QChar because findData looks them up by the table's own marks and
    // Reread takes them back as QChar.
    separator_->addItem(tr("Tabulador"), QVariant(QChar(kTabSeparator)));
    separator_->addItem(tr("Punto y coma (;)"), QVariant(QChar(kSemicolonSeparator)));
    separator_->addItem(tr("Coma (,)"), QVariant(QChar(kCommaSeparator)));
    separator_->addItem(tr("Ninguno (una sola columna)"), QVariant(QChar(kNoSeparator)));
    decimal_ = Combo("decimal", this);
    decimal_->addItem(tr("Coma (,)"), QVariant(QChar(u',')));
    decimal_->addItem(tr("Punto (.)"), QVariant(QChar(u'.')));
    // Set before the signals are connected, so showing the marks the table was read with does not
    // start another reading.
    separator_->setCurrentIndex(separator_->findData(QVariant(table_.separator)));
    decimal_->setCurrentIndex(decimal_->findData(QVariant(table_.decimalMark)));
    if (canReread) {
        reading->addRow(tr("Separador de &campos:"), separator_);
        reading->addRow(tr("Separador &decimal:"), decimal_);
        layout->addLayout(reading);
        connect(separator_, &QComboBox::currentIndexChanged, this, [this] { Reread(); });
        connect(decimal_, &QComboBox::currentIndexChanged, this, [this] { Reread(); });
    } else {
        // The form layout was never given to the dialog, so it is deleted here. The two boxes are
        // children of the dialog and stay alive, hidden.
        delete reading;
        separator_->hide();
        decimal_->hide();
    }

    header_ = new QCheckBox(tr("La &primera fila es un encabezado y no se importa"), this);
    header_->setObjectName(QStringLiteral("encabezado"));
    layout->addWidget(header_);
    layout->addWidget(new QLabel(tr("Primeras filas:"), this));
    preview_ = new QTableWidget(this);
    preview_->setObjectName(QStringLiteral("vista"));
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setMinimumSize(520, 240);
    layout->addWidget(preview_, 1);

    auto* columns = new QFormLayout;
    values_ = Combo("valores", this);
    ids_ = Combo("identidad", this);
    columns->addRow(tr("Columna de &valores:"), values_);
    columns->addRow(tr("Columna de &identidad del lote:"), ids_);
    layout->addLayout(columns);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("resumen"));
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    layout->addWidget(summary_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The fault is tested again on pressing, besides the button's state, since the check comes
    // from the caller and may answer differently by then.
    accept_ = AddAcceptCancel(this, buttons, [this] {
        if (Fault().isEmpty())
            accept();
    });
    layout->addLayout(buttons);

    connect(header_, &QCheckBox::toggled, this, [this] { Update(); });
    connect(values_, &QComboBox::currentIndexChanged, this, [this] { Update(); });
    connect(ids_, &QComboBox::currentIndexChanged, this, [this] { Update(); });
    // Comes last: it ends in Update, which uses every widget created above.
    FillColumns(table_.PresetChoice());
}

// The check returns the text of a fault, or an empty string to let the lots pass. The refresh
// applies it at once to the choice already shown.
void ImportChooser::SetCheck(std::function<QString(const ImportedLots&)> check) {
    check_ = std::move(check);
    Update();
}

void ImportChooser::SetFirstLot(int lot) {
    firstLot_ = lot;
    Update();
}

// A new separator can change the number and meaning of the columns, so the earlier choice is
// dropped for the new table's preset.
void ImportChooser::Reread() {
    if (filling_ || !text_)
        return;
    table_ = ReadTable(text_->text, separator_->currentData().value<QChar>(),
                       decimal_->currentData().value<QChar>());
    FillColumns(table_.PresetChoice());
}

// Clearing and filling the boxes emits their change signals; without the flag, Update would run on
// half-filled lists. The items get empty texts here because their names depend on the header
// choice, and Update sets them.
void ImportChooser::FillColumns(const ImportChoice& choice) {
    filling_ = true;
    header_->setChecked(choice.header);
    values_->clear();
    ids_->clear();
    // The data -1 stands for no identity column, and Choice returns it as such.
    ids_->addItem(tr("(ninguna)"), -1);
    for (int column = 0; column < ColumnsOffered(); ++column) {
        values_->addItem(QString(), column);
        ids_->addItem(QString(), column);
    }
    values_->setCurrentIndex(values_->findData(choice.valueColumn));
    ids_->setCurrentIndex(ids_->findData(choice.idColumn));
    filling_ = false;
    Update();
}

int ImportChooser::ColumnsOffered() const {
    // At least one column is offered, even for an empty table, so the values always have an item
    // to select.
    return std::clamp(table_.columnCount, 1, kMaxColumns);
}

ImportChoice ImportChooser::Choice() const {
    ImportChoice choice;
    choice.valueColumn = values_->currentData().toInt();
    choice.idColumn = ids_->currentData().toInt();
    choice.header = header_->isChecked();
    return choice;
}

QString ImportChooser::Fault() const {
    const ImportChoice choice = Choice();
    // Without an identity column the -1 differs from any value column, so this test passes. The
    // caller's check runs only once the columns differ.
    if (choice.idColumn == choice.valueColumn)
        return tr("Elija para la identidad del lote una columna distinta de la de "
                  "los valores.");
    return check_ ? check_(Lots()) : QString();
}

QString ImportChooser::Summary() const {
    // A fault replaces the counts. Lots without a numeric value are no fault in themselves: they
    // are only listed below, and acceptance stays possible unless the check objects.
    if (const QString fault = Fault(); !fault.isEmpty())
        return fault;
    const ImportedLots lots = Lots();
    const qsizetype count = lots.Count();
    QString summary;
    if (count == 0)
        summary = tr("Ningún valor.");
    else if (count == 1)
        summary = tr("1 valor, para el lote %1.").arg(firstLot_);
    else
        summary = tr("%1 valores, para los lotes %2 a %3.")
                      .arg(count)
                      .arg(firstLot_)
                      .arg(firstLot_ + count - 1);
    if (lots.faulty.size() == 1)
        summary += tr(" Sin un valor numérico: lote %1 (la captura lo señalará).")
                       .arg(LotNumbers(lots.faulty, firstLot_));
    else if (lots.faulty.size() > 1)
        summary += tr(" Sin un valor numérico: lotes %1 (la captura los señalará).")
                       .arg(LotNumbers(lots.faulty, firstLot_));
    return summary;
}

void ImportChooser::Update() {
    if (filling_)
        return;
    const ImportChoice choice = Choice();
    for (int i = 0; i < values_->count(); ++i)
        values_->setItemText(i, table_.ColumnName(values_->itemData(i).toInt(), choice.header));
    // Starts at 1 to keep the "(ninguna)" item. Changing item texts does not emit
    // currentIndexChanged, so these loops do not call Update again.
    for (int i = 1; i < ids_->count(); ++i)
        ids_->setItemText(i, table_.ColumnName(ids_->itemData(i).toInt(), choice.header));

    // Only the preview is cut to kPreviewRows; the lots are counted over the whole table.
    const qsizetype rows = std::min<qsizetype>(table_.rows.size(), kPreviewRows);
    const qsizetype lots = Lots().Count();
    preview_->clear();
    preview_->setRowCount(static_cast<int>(rows));
    preview_->setColumnCount(ColumnsOffered());
    QStringList titles;
    for (int column = 0; column < preview_->columnCount(); ++column) {
        QString title = tr("Columna %1").arg(column + 1);
        if (column == choice.valueColumn)
            title += tr("\n(valores)");
        else if (column == choice.idColumn)
            title += tr("\n(identidad)");
        titles.append(title);
    }
    preview_->setHorizontalHeaderLabels(titles);
    QStringList rowTitles;
    for (qsizetype row = 0; row < rows; ++row) {
        // With a header, row 1 is lot 1; without one, row 0 is. So with a header and firstLot_ 5,
        // row 2 is titled lot 6. Rows past the last lot get an empty title.
        const qsizetype lot = row + (choice.header ? 0 : 1);
        if (choice.header && row == 0)
            rowTitles.append(tr("Encabezado"));
        else if (lot <= lots)
            rowTitles.append(tr("Lote %1").arg(firstLot_ + lot - 1));
        else
            rowTitles.append(QString());
        const QStringList& fields = table_.rows.at(row);
        // Rows may differ in length: missing fields leave their cells empty, and fields beyond the
        // offered columns are not shown.
        for (int column = 0; column < fields.size() && column < preview_->columnCount(); ++column)
            preview_->setItem(
                static_cast<int>(row), column,
                new QTableWidgetItem(TextExcerpt(fields.at(column), kShownCharacters)));
    }
    preview_->setVerticalHeaderLabels(rowTitles);
    preview_->resizeColumnsToContents();

    summary_->setText(Summary());
    accept_->setEnabled(Fault().isEmpty());
}
