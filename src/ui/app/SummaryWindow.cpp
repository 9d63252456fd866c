/*
 * Shows the summary of a folder in a table while a separate thread reads the files. The thread
 * does not touch the widgets: it posts the file count, then the rows, then the end of the reading
 * to the window's event loop. Each row is stored twice, in book_ for printing and export and in
 * model_ for the table, which sorts and filters through a proxy. Printing and export wait until
 * the reading has ended. Cancelling or closing sets a flag shared with the thread.
 */
#include "SummaryWindow.h"

#include "capture/Conversions.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/HelpContext.h"
#include "platform/OutputFiles.h"
#include "platform/RecordSettings.h"
#include "platform/SignerRegister.h"
#include "stats/ChartSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

namespace {

// The help topic of the summary.
constexpr int kSummaryHelpContext = 63;

// Figures sort by their value, other texts as texts.
constexpr int kSortRole = Qt::UserRole + 1;

// Gives the table a number where the text is one, so that 9 sorts before 10. Only a leading digit
// or minus sign is tried, and a text that fails to convert sorts as text. The empty test comes
// first because front() needs a character.
QVariant SortKey(const QString& field) {
    if (field.isEmpty() || !(field.front().isDigit() || field.front() == u'-'))
        return field;
    try {
        return static_cast<double>(StrToFloat(field));
    } catch (const std::exception&) {
        return field;
    }
}

} // namespace

TSummaryWindow::TSummaryWindow(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("SummaryWindow"));
    // Closing the window destroys it, and the destructor then stops the reading.
    setAttribute(Qt::WA_DeleteOnClose);
    book_.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // Rules and signers are fixed when the window opens, so the rows, the column titles and a
    // later export agree with each other.
    book_.options.rules = SignalRulesSetting();
    book_.options.signers = LaboratorySigners();
    setWindowTitle(SummaryTitle(book_.folder));
    SetHelpContext(this, kSummaryHelpContext);
    resize(1100, 600);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    status_ = new QLabel(QStringLiteral("Leyendo los métodos de la carpeta..."), this);
    status_->setObjectName(QStringLiteral("estado"));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("filtro"));
    filter_->setPlaceholderText(QStringLiteral("Filtrar las filas"));
    filter_->setClearButtonEnabled(true);
    top->addWidget(status_, 1);
    top->addWidget(new QLabel(QStringLiteral("&Filtro:"), this));
    top->addWidget(filter_);
    layout->addLayout(top);

    model_ = new QStandardItemModel(0, 0, this);
    model_->setHorizontalHeaderLabels(SummaryColumnTitles(book_.options));
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    // Column -1 makes the filter look in all the columns.
    proxy_->setFilterKeyColumn(-1);
    proxy_->setSortRole(kSortRole);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tabla"));
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    // Enabling sorting sorts at once by a column; -1 goes back to the model's order, so rows
    // appear as they were read until a heading is clicked.
    table_->sortByColumn(-1, Qt::AscendingOrder);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    layout->addWidget(table_, 1);
    connect(filter_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);
    connect(table_, &QTableView::doubleClicked, this, &TSummaryWindow::RowActivated);

    auto* bottom = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progreso"));
    // An empty range shows a busy bar until the number of files is known.
    progress_->setRange(0, 0);
    cancel_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel_->setObjectName(QStringLiteral("cancelar"));
    print_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    print_->setObjectName(QStringLiteral("imprimir"));
    export_ = new QPushButton(QStringLiteral("&Exportar (CSV)..."), this);
    export_->setObjectName(QStringLiteral("exportar"));
    print_->setEnabled(false);
    export_->setEnabled(false);
    bottom->addWidget(progress_, 1);
    bottom->addWidget(cancel_);
    bottom->addWidget(print_);
    bottom->addWidget(export_);
    layout->addLayout(bottom);
    connect(cancel_, &QPushButton::clicked, this, &TSummaryWindow::Cancel);
    connect(print_, &QPushButton::clicked, this, Guarded([this] { Print(); }));
    // ExportCsv refuses a destination by throwing, so it has to run inside the guard.
    connect(export_, &QPushButton::clicked, this, Guarded([this] { ExportCsv(); }));

    // The reading runs beside the window: rows come back through its event loop, in path order.
    const QString root = book_.folder;
    // The thread gets its own copies, since AddRow changes book_ while the reading goes on. The
    // flag is shared by pointer.
    const SummaryOptions options = book_.options;
    const std::shared_ptr<std::atomic<bool>> cancelled = cancelled_;
    reader_ = QThread::create([this, root, options, cancelled] {
        QString failure;
        try {
            // If the folder cannot be listed, this throws before a count is posted, and the
            // failure travels with Ended.
            const QStringList files = ArchiveMethodFiles(root);
            QMetaObject::invokeMethod(
                this, [this, count = files.size()] { Listed(count); }, Qt::QueuedConnection);
            SummarizeFiles(
                root, files, options, QThread::idealThreadCount(),
                [this](const SummaryRow& row) {
                    // The row is captured by value because the event runs after this callback has
                    // returned.
                    QMetaObject::invokeMethod(
                        this, [this, row] { AddRow(row); }, Qt::QueuedConnection);
                },
                [cancelled] { return cancelled->load(); });
        } catch (const std::exception& error) {
            failure = MessageOf(error);
        }
        // Posted last, whether the reading finished, failed or was cancelled, so Ended runs after
        // the rows already queued.
        QMetaObject::invokeMethod(
            this, [this, failure] { Ended(failure); }, Qt::QueuedConnection);
    });
    reader_->start();
}

TSummaryWindow::~TSummaryWindow() {
    // The flag is set before the wait, so the reader can stop early. The wait is needed because
    // the thread posts to this window, and a QThread must not be deleted while it runs. Events
    // still queued are dropped with the window.
    cancelled_->store(true);
    reader_->wait();
    delete reader_;
}

void TSummaryWindow::Listed(qsizetype files) {
    // The maximum is also the number of files that Ended compares with the rows received.
    progress_->setRange(0, static_cast<int>(files));
    progress_->setValue(0);
}

void TSummaryWindow::AddRow(const SummaryRow& row) {
    book_.rows.push_back(row);
    QList<QStandardItem*> items;
    for (const QString& field : SummaryFields(row)) {
        auto* item = new QStandardItem(field);
        item->setData(SortKey(field), kSortRole);
        if (row.NeedsAttention())
            item->setForeground(QColor(0xB0, 0x00, 0x00));
        items.append(item);
    }
    // The first cell keeps the row's index in book_.rows, so RowActivated finds the row however
    // the table is sorted or filtered. The row was added above, so the first one stores 0.
    items.constFirst()->setData(static_cast<int>(book_.rows.size() - 1), Qt::UserRole);
    model_->appendRow(items);
    progress_->setValue(static_cast<int>(book_.rows.size()));
}

void TSummaryWindow::Ended(const QString& failure) {
    reading_ = false;
    // This call was the reader's last act, so the wait is short.
    reader_->wait();
    progress_->hide();
    cancel_->hide();
    print_->setEnabled(true);
    export_->setEnabled(true);
    table_->resizeColumnsToContents();
    const qsizetype attention =
        std::count_if(book_.rows.begin(), book_.rows.end(),
                      [](const SummaryRow& row) { return row.NeedsAttention(); });
    QString text =
        QStringLiteral("%1 métodos; %2").arg(book_.rows.size()).arg(AttentionText(attention));
    // Cancelled with 40 rows of 120, the summary is marked incomplete in its status, title and
    // export. If the cancel came after the last row, 120 is not below 120 and the summary counts
    // as complete.
    if (cancelled_->load() && static_cast<int>(book_.rows.size()) < progress_->maximum()) {
        book_.incomplete =
            CancelledReading(static_cast<qsizetype>(book_.rows.size()), progress_->maximum());
        text = book_.incomplete + QStringLiteral(" · ") + text;
        setWindowTitle(QStringLiteral("%1 · %2").arg(book_.incomplete, SummaryTitle(book_.folder)));
    }
    status_->setText(text);
    // A failure replaces the count in the status line, and the rows read before it stay in the
    // table.
    if (!failure.isEmpty()) {
        status_->setText(failure);
        AppDialogs().ErrorReport(ErrorReportText(failure));
    }
    emit ReadingEnded();
}

void TSummaryWindow::Cancel() {
    // Only asks the reader to stop. The buttons change when Ended arrives, and rows already queued
    // are still added.
    cancelled_->store(true);
}

void TSummaryWindow::RowActivated(const QModelIndex& index) {
    // The index belongs to the sorted and filtered view and must be mapped to the model before the
    // stored index is read.
    const QModelIndex source = proxy_->mapToSource(index);
    const QStandardItem* item = model_->item(source.row(), 0);
    if (item == nullptr)
        return;
    const SummaryRow& row = book_.rows[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
    // A name ending in a slash is a folder's row, with no method to open.
    if (row.file.endsWith(QLatin1Char('/')))
        return;
    // Row names are relative to the folder: norte/lote under /datos opens /datos/norte/lote.
    emit OpenRequested(QDir(book_.folder).filePath(row.file));
}

void TSummaryWindow::Print() {
    // The button is disabled while reading; this also covers a direct call.
    if (reading_)
        return;
    PrintDevice& device = AppPrintDevice();
    // Set before the dialog, so that what the user chooses there comes afterwards.
    device.SetLandscape(true);
    if (!AppDialogs().PrintSetup())
        return;
    // The device is the windows' printer: its next job takes the method's labels again.
    struct Labelled {
        PrintDevice& device;
        ~Labelled() { device.ClearLabels(); }
    } labelled{device};
    // The guard object already exists here, so the labels are cleared even if printing throws.
    device.SetLabels(
        SummaryJobLabels(book_.folder, static_cast<int>(book_.rows.size()), TraceSetting()));
    PrintArchiveSummary(device, book_);
}

void TSummaryWindow::ExportCsv() {
    if (reading_)
        return;
    // Built from book_, so the export has all the rows in reading order, whatever the table's
    // filter or sorting. The heading also receives the incomplete note.
    QByteArray bytes = SummaryCsvHead(book_.options, book_.incomplete);
    for (const SummaryRow& row : book_.rows)
        bytes += SummaryCsvRow(row);
    FileDialogOptions options;
    options.title = QStringLiteral("Exportar el resumen");
    options.filter = QStringLiteral("Valores separados por comas (*.csv)");
    options.defaultSuffix = QStringLiteral("csv");
    options.fileName = QStringLiteral("resumen.csv");
    options.confirmOverwrite = true;
    const QString path = AppDialogs().SaveFileName(options);
    if (path.isEmpty())
        return;
    // Known only once a path is chosen. Throwing here leaves nothing written, and the guard around
    // the button's handler receives the message.
    if (WritesInsideFolder(path, book_.folder)) {
        throw EvalError(QStringLiteral("El resumen no se escribe en la carpeta que resume, «%1»: "
                                       "elija otra carpeta")
                            .arg(MessageExcerpt(QDir::toNativeSeparators(book_.folder))));
    }
    WriteOutputs({{FileRole::CsvOutput, path, bytes}});
}
