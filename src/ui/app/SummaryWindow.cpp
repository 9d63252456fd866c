/*
 * Lists the methods of a folder in a table that can be filtered, sorted, printed and exported. The
 * constructor builds the widgets and starts a reader thread, which touches no widget: it posts
 * Listed, then AddRow for each row, and last Ended to the window's own thread. Rows are kept whole
 * in book_ and as excerpts in the table model, joined by an index stored in the first cell.
 * Printing, exporting and the status line all start from ShownBook, which follows the table's
 * current filter and order. Print and export stay disabled until Ended has run.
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
#include "platform/TextExcerpt.h"
#include "stats/ChartSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

namespace {

// The help topic of the summary.
constexpr int kSummaryHelpContext = 63;

// Holds a cell's sort key, apart from its text. Qt::UserRole itself is taken in the first column
// by the row's index in book_.rows, so the two must stay different.
constexpr int kSortRole = Qt::UserRole + 1;

// The width of a window's side frame; a title bar is about three times as high.
constexpr int kFrameReserve = 12;

// The characters of a column's title that its width always holds.
constexpr int kShortTitle = 10;

// Room for the frame, the vertical scroll bar and the layout's margins around the table.
constexpr int kTableChrome = 60;

} // namespace

TSummaryWindow::TSummaryWindow(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("SummaryWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Made absolute at once, so a later change of the current directory does not alter which
    // folder is read, opened from or checked on export.
    book_.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The rules and signers are fixed for the life of the window: the columns, the reading, the
    // printout and the CSV all use this one copy of the options.
    book_.options.rules = SignalRulesSetting();
    book_.options.signers = LaboratorySigners();
    setWindowTitle(SummaryTitle(book_.folder));
    SetHelpContext(this, kSummaryHelpContext);
    columns_ = SummaryColumns(book_.options);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    status_ = new QLabel(tr("Leyendo los métodos de la carpeta..."), this);
    status_->setObjectName(QStringLiteral("estado"));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("filtro"));
    filter_->setPlaceholderText(tr("Filtrar las filas"));
    filter_->setClearButtonEnabled(true);
    top->addWidget(status_, 1);
    auto* filterLabel = new QLabel(tr("&Filtro:"), this);
    filterLabel->setObjectName(QStringLiteral("etiquetaFiltro"));
    filterLabel->setBuddy(filter_);
    top->addWidget(filterLabel);
    top->addWidget(filter_);
    layout->addLayout(top);

    model_ = new QStandardItemModel(0, 0, this);
    model_->setHorizontalHeaderLabels(SummaryColumnTitles(book_.options));
    // Each title is its own tooltip too, since the header cuts long titles short.
    for (int c = 0; c < model_->columnCount(); ++c) {
        model_->setHeaderData(c, Qt::Horizontal, model_->headerData(c, Qt::Horizontal),
                              Qt::ToolTipRole);
    }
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
    // Sorting is enabled but no column is chosen yet, so rows appear in the order they arrive
    // until a header is clicked.
    table_->sortByColumn(-1, Qt::AscendingOrder);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // A long text ends in "..." on one line and is whole in its tooltip.
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    table_->horizontalHeader()->setMinimumSectionSize(3 * fontMetrics().averageCharWidth());
    layout->addWidget(table_, 1);
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A fixed string, not a pattern: characters such as "." or "*" typed in the filter stand
        // for themselves.
        proxy_->setFilterFixedString(text);
        ShowStatus();
    });
    connect(table_, &QTableView::doubleClicked, this, &TSummaryWindow::RowActivated);

    auto* bottom = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progreso"));
    // An empty range shows a busy bar, as the number of files is not known until Listed sets it.
    progress_->setRange(0, 0);
    cancel_ = new QPushButton(tr("Cancelar"), this);
    cancel_->setObjectName(QStringLiteral("cancelar"));
    print_ = new QPushButton(tr("&Imprimir"), this);
    print_->setObjectName(QStringLiteral("imprimir"));
    export_ = new QPushButton(tr("&Exportar (CSV)..."), this);
    export_->setObjectName(QStringLiteral("exportar"));
    print_->setEnabled(false);
    export_->setEnabled(false);
    // Nothing moves when the reading ends: no button slides under a pointer aimed at
    // "Cancelar".
    for (QWidget* reading : {static_cast<QWidget*>(progress_), static_cast<QWidget*>(cancel_)}) {
        QSizePolicy policy = reading->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        reading->setSizePolicy(policy);
    }
    bottom->addWidget(progress_, 1);
    bottom->addWidget(cancel_);
    bottom->addWidget(print_);
    bottom->addWidget(export_);
    layout->addLayout(bottom);
    connect(cancel_, &QPushButton::clicked, this, &TSummaryWindow::Cancel);
    // The boxes of its commands, their failures too, show above this window.
    connect(print_, &QPushButton::clicked, this, [this] {
        const ScopedDialogOwner owner(this);
        RunGuarded([this] { Print(); });
    });
    connect(export_, &QPushButton::clicked, this, [this] {
        const ScopedDialogOwner owner(this);
        RunGuarded([this] { ExportCsv(); });
    });

    // The reading runs beside the window: rows come back through its event loop, in path order.
    const QString root = book_.folder;
    // The thread works on copies, because book_ belongs to the window's thread and grows while the
    // reading runs. The cancel flag is the one thing both sides share, and it is atomic.
    const SummaryOptions options = book_.options;
    const std::shared_ptr<std::atomic<bool>> cancelled = cancelled_;
    reader_ = QThread::create([this, root, options, cancelled] {
        QString failure;
        try {
            const QStringList files = ArchiveMethodFiles(root);
            // Queued, so it runs in the window's thread; it is posted before the first row, and so
            // the bar has its range when rows start to count.
            QMetaObject::invokeMethod(
                this, [this, count = files.size()] { Listed(count); }, Qt::QueuedConnection);
            SummarizeFiles(
                root, files, options, QThread::idealThreadCount(),
                [this](const SummaryRow& row) {
                    // The row is captured by value, since the reference need not outlive this
                    // callback.
                    QMetaObject::invokeMethod(
                        this, [this, row] { AddRow(row); }, Qt::QueuedConnection);
                },
                [cancelled] { return cancelled->load(); });
        } catch (const std::exception& error) {
            // An exception must not leave the thread's function, so it travels to the window as
            // text; an empty text means that nothing failed.
            failure = MessageOf(error);
        }
        // Posted after success, cancellation and failure alike, so the window leaves its reading
        // state in each case.
        QMetaObject::invokeMethod(
            this, [this, failure] { Ended(failure); }, Qt::QueuedConnection);
    });
    reader_->start();
    FitToColumns(true);
}

TSummaryWindow::~TSummaryWindow() {
    // The flag goes up before the wait; otherwise closing the window would block until the whole
    // folder was read. The wait itself is needed because the thread's callbacks use this object.
    // Calls still queued are discarded by Qt along with their receiver.
    cancelled_->store(true);
    reader_->wait();
    delete reader_;
}

void TSummaryWindow::Listed(qsizetype files) {
    // This maximum is also the total that Ended compares with the rows received.
    progress_->setRange(0, static_cast<int>(files));
    progress_->setValue(0);
}

void TSummaryWindow::AddRow(const SummaryRow& row) {
    book_.rows.push_back(row);
    QList<QStandardItem*> items;
    for (const SummaryColumn& column : columns_) {
        const QString& field = row.*column.field;
        auto* item = new QStandardItem(ShownText(TextExcerpt(field, kShownCharacters)));
        // The key comes from the whole field, so shortening the shown text does not change the
        // order.
        item->setData(SummarySortKey(field, column.sort), kSortRole);
        if (column.width == ColumnWidth::Wrapped && !field.isEmpty())
            item->setToolTip(item->text());
        if (row.NeedsAttention())
            item->setForeground(QColor(0xB0, 0x00, 0x00));
        items.append(item);
    }
    // The row's index in book_.rows, which is how a table row finds its data after sorting or
    // filtering: the third row added stores 2. It stays valid because rows are only appended;
    // removing or reordering them would break ShownBook and RowActivated.
    items.constFirst()->setData(static_cast<int>(book_.rows.size() - 1), Qt::UserRole);
    model_->appendRow(items);
    progress_->setValue(static_cast<int>(book_.rows.size()));
}

void TSummaryWindow::Ended(const QString& failure) {
    // Cleared first, because ShowStatus below returns at once while it is set.
    reading_ = false;
    reader_->wait();
    progress_->hide();
    cancel_->hide();
    print_->setEnabled(true);
    export_->setEnabled(true);
    // Cancelling after the last row has arrived loses nothing: 40 rows of 40 count as a complete
    // reading, while 12 of 40 mark the book and the window's title as incomplete.
    if (cancelled_->load() && static_cast<int>(book_.rows.size()) < progress_->maximum()) {
        book_.incomplete =
            CancelledReading(static_cast<qsizetype>(book_.rows.size()), progress_->maximum());
        setWindowTitle(QStringLiteral("%1 · %2").arg(book_.incomplete, SummaryTitle(book_.folder)));
    }
    // Measured again now that the cells are there; the constructor's call had only the titles to
    // go by.
    FitToColumns(true);
    ShowStatus();
    if (!failure.isEmpty()) {
        // Set after ShowStatus, so that the failure replaces the count it has just written.
        status_->setText(failure);
        const ScopedDialogOwner owner(this);
        AppDialogs().ErrorReport(ErrorReportText(failure));
    }
    // Emitted after a cancelled or failed reading too, not only a complete one.
    emit ReadingEnded();
}

// Walks the proxy from top to bottom and maps each line back to its full row, so the result has
// the rows that pass the filter, in the order on the screen, with their texts uncut.
SummaryBook TSummaryWindow::ShownBook() const {
    SummaryBook shown{book_.folder, book_.options, {}, book_.incomplete};
    for (int row = 0; row < proxy_->rowCount(); ++row) {
        const QModelIndex source = proxy_->mapToSource(proxy_->index(row, 0));
        const QStandardItem* item = model_->item(source.row(), 0);
        shown.rows.push_back(
            book_.rows[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())]);
    }
    // With «abc» typed and 3 rows left of 12, this reads "filtro «abc»: 3 de 12 métodos".
    if (!filter_->text().isEmpty()) {
        shown.filtered = tr("filtro «%1»: %2 de %3 métodos")
                             .arg(MessageExcerpt(filter_->text()))
                             .arg(shown.rows.size())
                             .arg(book_.rows.size());
    }
    return shown;
}

void TSummaryWindow::ShowStatus() {
    // The filter can be typed in during the reading; the label then keeps its reading message
    // until Ended calls here.
    if (reading_)
        return;
    const SummaryBook shown = ShownBook();
    const qsizetype attention =
        std::count_if(shown.rows.begin(), shown.rows.end(),
                      [](const SummaryRow& row) { return row.NeedsAttention(); });
    const QString notes = SummaryNotes(shown);
    QString count;
    // A filtered book already carries its figures in the filter's own text, so the plain count is
    // given only without a filter.
    if (shown.filtered.isEmpty())
        count = shown.rows.size() == 1 ? tr("1 método") : tr("%1 métodos").arg(shown.rows.size());
    QStringList parts;
    for (const QString& part : {notes, count}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    status_->setText(parts.join(QStringLiteral(" · ")) + QStringLiteral("; ") +
                     AttentionText(attention));
}

// Sets the column widths and, when sizeWindow is true, the window's size first. True also forces a
// new measure of the columns; a plain resize passes false and reuses needs_, which spares asking
// the view for the size of its cells each time.
void TSummaryWindow::FitToColumns(bool sizeWindow) {
    if (sizeWindow || needs_.size() != columns_.size()) {
        // What each column wants, measured once: the header's title or its widest cell.
        QHeaderView* header = table_->horizontalHeader();
        // The view's own measure of the cells, without the header's title.
        const QAbstractItemView* view = table_;
        needs_.clear();
        for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
            // A long title ends in "..." over a column of short figures; its tooltip is whole.
            const int title = std::min(header->sectionSizeHint(c),
                                       kShortTitle * fontMetrics().averageCharWidth());
            // The first figure is the width wanted, the second the capped title alone. With
            // characters 7 pixels wide on average the cap is 70: a title asking for 120 over cells
            // of 45 gives 70 and 70, and over cells of 200 gives 200 and 70.
            needs_.push_back({std::max(title, view->sizeHintForColumn(c)), title,
                              columns_[static_cast<std::size_t>(c)].width});
        }
    }
    const std::vector<ColumnNeed>& needs = needs_;
    const QScreen* screen = this->screen();
    const QRect available =
        screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 700);
    int natural = 0;
    for (const ColumnNeed& need : needs)
        natural += need.natural;
    // The window as wide as its columns want, within the screen; maximised or resized, the
    // columns share what it has.
    if (sizeWindow && !isMaximized() && !isFullScreen()) {
        // Before the window is shown its frame is not known: room for a usual one.
        const int frame =
            isVisible() ? frameGeometry().width() - geometry().width() : 2 * kFrameReserve;
        // With a frame of 24 on a screen 1280 wide, columns wanting 900 give a window of 960,
        // while columns wanting 1500 are held to 1256.
        const int width = std::min(natural + kTableChrome, available.width() - frame);
        // At least 620 high where the screen allows it; the four reserves, 48 pixels, leave room
        // for the title bar and the lower frame.
        const int height =
            std::min(std::max(sizeHint().height(), 620), available.height() - 4 * kFrameReserve);
        // A resize of a visible window reaches resizeEvent before it returns; the flag keeps that
        // event from queuing a second fit.
        fitting_ = true;
        resize(std::max(width, minimumSizeHint().width()), height);
        fitting_ = false;
    }
    // Until the window is shown the viewport's width is not its final one, so the room is worked
    // out from the window's width.
    const int room = table_->viewport()->width() > 0 && isVisible() ? table_->viewport()->width()
                                                                    : width() - kTableChrome;
    const std::vector<int> widths = FitColumnWidths(needs, room);
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        table_->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void TSummaryWindow::resizeEvent(QResizeEvent* event) {
    // During the reading a resize leaves the columns alone, since Ended measures and fits them
    // once the rows are in.
    QWidget::resizeEvent(event);
    // Once the table has its new size.
    if (!fitting_ && !reading_)
        QMetaObject::invokeMethod(
            this, [this] { FitToColumns(false); }, Qt::QueuedConnection);
}

void TSummaryWindow::Cancel() {
    // Only asks the reader to stop. Rows already queued are still added, and the buttons change
    // when Ended arrives.
    cancelled_->store(true);
}

void TSummaryWindow::RowActivated(const QModelIndex& index) {
    // The index belongs to the proxy, so it has to be mapped back before the model is asked for
    // its item.
    const QModelIndex source = proxy_->mapToSource(index);
    const QStandardItem* item = model_->item(source.row(), 0);
    if (item == nullptr)
        return;
    const SummaryRow& row = book_.rows[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
    // A name ending in "/" is a folder's, which cannot be opened as a method.
    if (row.file.endsWith(QLatin1Char('/')))
        return;
    // Row names are relative to the summarised folder, so the full path is rebuilt here; opening
    // the file is left to whoever receives the signal.
    emit OpenRequested(QDir(book_.folder).filePath(row.file));
}

void TSummaryWindow::Print() {
    if (reading_)
        return;
    const ScopedDialogOwner owner(this);
    PrintDevice& device = AppPrintDevice();
    device.SetLandscape(true);
    if (!AppDialogs().PrintSetup())
        return;
    // The device is the windows' printer: its next job takes the method's labels again.
    struct Labelled {
        PrintDevice& device;
        // Done in a destructor so that the labels are cleared even when printing throws.
        ~Labelled() { device.ClearLabels(); }
    } labelled{device};
    const SummaryBook shown = ShownBook();
    device.SetLabels(
        SummaryJobLabels(book_.folder, static_cast<int>(shown.rows.size()), TraceSetting()));
    PrintArchiveSummary(device, shown);
}

void TSummaryWindow::ExportCsv() {
    if (reading_)
        return;
    const ScopedDialogOwner owner(this);
    // The rows shown, in their order, the filter said first.
    const SummaryBook shown = ShownBook();
    // The bytes are put together before the file dialog opens, so the file holds the rows as they
    // were shown when the command was given.
    QByteArray bytes = SummaryCsvHead(shown.options, SummaryNotes(shown));
    for (const SummaryRow& row : shown.rows)
        bytes += SummaryCsvRow(row);
    FileDialogOptions options;
    options.title = tr("Exportar el resumen");
    options.filter = tr("Valores separados por comas (*.csv)");
    options.defaultSuffix = QStringLiteral("csv");
    options.fileName = QStringLiteral("resumen.csv");
    options.confirmOverwrite = true;
    const QString path = AppDialogs().SaveFileName(options);
    if (path.isEmpty())
        return;
    if (WritesInsideFolder(path, book_.folder)) {
        // Thrown before anything is written, and caught by the RunGuarded that the button's
        // connection puts around this command.
        throw EvalError(tr("El resumen no se escribe en la carpeta que resume, «%1»: "
                           "elija otra carpeta")
                            .arg(MessageExcerpt(QDir::toNativeSeparators(book_.folder))));
    }
    WriteOutputs({{FileRole::CsvOutput, path, bytes}});
}
