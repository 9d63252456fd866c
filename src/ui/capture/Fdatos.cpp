#include "Fdatos.h"

#include "ImportChooser.h"
#include "capture/Conversions.h"
#include "capture/FieldChecks.h"
#include "capture/NumberRuns.h"
#include "capture/PasteColumn.h"
#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/HelpContext.h"
#include "platform/Hints.h"
#include "platform/TextExcerpt.h"
#include "platform/TextFields.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The grid's cell editor: the cell follows every keystroke, as the record is read from the cells
// at any moment, and the grid's key rules see the keys typed in the editor. The window sets up
// each new editor as its own.
class CellDelegate final : public QStyledItemDelegate {
public:
    using KeyHandler = std::function<bool(QKeyEvent*)>;
    using EditorSetup = std::function<void(QLineEdit*)>;
    CellDelegate(QObject* parent, KeyHandler handler, EditorSetup setup)
        : QStyledItemDelegate(parent), handler_(std::move(handler)), setup_(std::move(setup)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            MakeSingleLine(line);
            auto* self = const_cast<CellDelegate*>(this);
            connect(line, &QLineEdit::textEdited, self,
                    [self, line] { emit self->commitData(line); });
            setup_(line);
        }
        return editor;
    }

    // The cell takes each keystroke and the grid hands the cell's text back to the editor: setting
    // the same text again would wipe the editor's undo history.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* line = qobject_cast<QLineEdit*>(editor);
            line != nullptr && line->text() == index.data(Qt::EditRole).toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

protected:
    // A cell shows the start of a huge value: eliding all of it would take seconds at each paint.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = TextExcerpt(option->text, kShownCharacters);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && handler_(static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    KeyHandler handler_;
    EditorSetup setup_;
};

// Keys that change a text mark the record; Delete gives no character on every platform but
// changes the text all the same.
bool ChangesText(const QString& text, int key) {
    return !text.isEmpty() || key == Qt::Key_Delete;
}

// "del lote 4", "de los lotes 4 a 6, 8 y 10": ascending lots, runs joined.
QString LotList(const std::vector<int>& lots) {
    const QString runs =
        JoinRuns(lots, {QCoreApplication::translate("Fdatos", " a "), QStringLiteral(", "),
                        QCoreApplication::translate("Fdatos", " y ")});
    return lots.size() == 1 ? QCoreApplication::translate("Fdatos", "del lote %1").arg(runs)
                            : QCoreApplication::translate("Fdatos", "de los lotes %1").arg(runs);
}

// The grid's title of a lot, in the language of the window; the record keeps its own.
QString ShownLotTitle(int lot) {
    return QCoreApplication::translate("Fdatos", "Lote %1").arg(lot);
}

bool IsTab(const QKeyEvent* event) {
    return event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
}

// A character typed with Alt alone, as an accelerator is (AltGr, which some keyboards type as
// Ctrl+Alt, is a character).
bool IsAltCharacter(const QKeyEvent* event) {
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    return held == Qt::AltModifier && !event->text().isEmpty();
}

// The identities beside the values take what a batch number needs, or what the panel leaves.
constexpr int kIdentityWidth = 140;
constexpr int kNarrowestIdentity = 80;
// What the grid leaves free at either side of its panel, and a cell around its text.
constexpr int kPanelMargin = 8;
constexpr int kCellMargin = 12;
constexpr int kGridLeft = 117;

} // namespace

QString TFinforma::NewTitle() {
    return tr("Nuevo");
}

TFinforma::TFinforma(QWidget* parent) : TChildForm(parent) {
    setObjectName(QStringLiteral("Finforma"));
    setWindowTitle(NewTitle());
    SetHelpContext(this, 2);
    setFont(QFont(QStringLiteral("System"), 10));

    thojas_ = new QTabWidget(this);
    thojas_->setObjectName(QStringLiteral("Thojas"));
    thojas_->tabBar()->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    auto* general = new QWidget;
    general->setObjectName(QStringLiteral("general"));
    general_ = general;
    auto* data = new QWidget;
    data->setObjectName(QStringLiteral("captura"));
    thojas_->addTab(general, tr("Información General"));
    thojas_->addTab(data, tr("Captura Datos"));
    BuildGeneralPage(general);
    BuildDataPage(data);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(thojas_);

    connect(thojas_, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index == 0) {
            thojas_->setCurrentIndex(0);
            emetodo_->setFocus();
        } else {
            LeavePage();
        }
    });
    // The tests run once the focus has settled, outside Qt's focus change, and look at where it
    // settled: on its way it may pass through the window's frame, as when a page that held it is
    // hidden.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        if (focusCheckPending_ || (!Within(from, Frame()) && !Within(to, Frame())))
            return;
        focusCheckPending_ = true;
        QTimer::singleShot(0, this, [this] {
            focusCheckPending_ = false;
            FocusSettled();
        });
    });

    FormCreate();
    // Every change of a field or a cell goes into the record at once.
    const std::pair<QLineEdit*, void (RecordTexts::*)(const QString&)> fields[] = {
        {emetodo_, &RecordTexts::SetMethodName},
        {eanalista_, &RecordTexts::SetAnalyst},
        {efecha_, &RecordTexts::SetDate},
        {enumero_, &RecordTexts::SetLotCountText}};
    for (const auto& [field, set] : fields) {
        connect(field, &QLineEdit::textChanged, this, [this, field = field, set = set] {
            if (!showing_)
                ((*record_).*set)(WholeText(field));
        });
    }
    connect(stgdatos_, &QTableWidget::itemChanged, this, [this](const QTableWidgetItem* item) {
        if (!showing_ && item->column() == 0)
            record_->SetValueText(item->row() + 1, item->text());
    });
    ListenToRecord();
    ShowIdentities();
    thojas_->setCurrentIndex(0);
    emetodo_->setFocus();
}

TFinforma::~TFinforma() {
    record_->SetModifiedListener({});
    record_->SetChangeListener({});
}

void TFinforma::BuildGeneralPage(QWidget* page) {
    const auto field = [page](const char* name, const QString& label, const char* labelName,
                              int top, int width, int maxLength) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(16, top + 20, width, 24);
        MakeSingleLine(edit, maxLength);
        auto* caption = new QLabel(label, page);
        caption->setObjectName(QLatin1String(labelName));
        caption->move(16, top);
        caption->setBuddy(edit);
        return edit;
    };
    emetodo_ = field("emetodo", tr("Nombre del &método:"), "Label1", 35, 577, 60);
    eanalista_ = field("eanalista", tr("Nombre del A&nalista:"), "Lanalista", 92, 577, 60);
    efecha_ = field("efecha", tr("&Fecha:"), "Lfecha", 146, 201, 20);
    enumero_ = field("enumero", tr("Número de &Lotes:"), "Lnodetermina", 212, 41, 3);
    enumero_->setText(QStringLiteral("9"));

    btnsinumero_ = new QPushButton(tr("Ac&eptar número de lotes"), page);
    btnsinumero_->setObjectName(QStringLiteral("btnsinumero"));
    btnsinumero_->setGeometry(280, 229, 185, 33);
    btnsinumero_->setAutoDefault(false);
    btnsinumero_->setDefault(false);
    connect(btnsinumero_, &QPushButton::clicked, this, Guarded([this] { btnsinumeroClick(); }));

    for (QLineEdit* edit : {emetodo_, eanalista_, efecha_, enumero_})
        edit->installEventFilter(this);
    QWidget::setTabOrder(emetodo_, eanalista_);
    QWidget::setTabOrder(eanalista_, efecha_);
    QWidget::setTabOrder(efecha_, enumero_);
    QWidget::setTabOrder(enumero_, btnsinumero_);
}

void TFinforma::BuildDataPage(QWidget* page) {
    auto* pan = new QFrame(page);
    pan->setObjectName(QStringLiteral("pan"));
    pan->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pan->setGeometry(64, 10, 465, 287);

    stgdatos_ = new QTableWidget(9, 2, pan);
    stgdatos_->setObjectName(QStringLiteral("stgdatos"));
    stgdatos_->setGeometry(kGridLeft, 16, 228, 257);
    stgdatos_->setHorizontalHeaderLabels({tr("Lotes"), tr("Identificación")});
    stgdatos_->verticalHeader()->setDefaultSectionSize(24);
    stgdatos_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    stgdatos_->setColumnWidth(0, 100);
    stgdatos_->verticalHeader()->installEventFilter(this);
    FitColumns();
    stgdatos_->setShowGrid(true);
    stgdatos_->setSelectionMode(QAbstractItemView::SingleSelection);
    stgdatos_->setTabKeyNavigation(false);
    // The editor is always shown on the current cell while the grid has the focus.
    stgdatos_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                               QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed);
    connect(stgdatos_, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && !readOnly_ && Within(QApplication::focusWidget(), stgdatos_))
            OpenEditor();
    });
    stgdatos_->setItemDelegate(new CellDelegate(
        stgdatos_, [this](QKeyEvent* event) { return GridKey(event); },
        [this](QLineEdit* editor) { SetUpEditor(editor); }));
    stgdatos_->installEventFilter(this);
    stgdatos_->setCurrentCell(0, 0);
    const QString hint = tr("menú botón derecho");
    stgdatos_->setToolTip(HintShort(hint));
    stgdatos_->setStatusTip(HintLong(hint));

    poMenu_ = new QMenu(this);
    poMenu_->setObjectName(QStringLiteral("PoMenu"));
    // The items carry no command: the main window connects them to its own.
    const auto item = [this](const char* name, const QString& text, const QString& hint) {
        QAction* action = poMenu_->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setToolTip(HintShort(hint));
        action->setStatusTip(HintLong(hint));
        action->setEnabled(false);
        popupItems_.append(action);
    };
    item("pmnuamovil", tr("&Amplitud movil"), tr("Cálculos|Cálcula la Amplitud Movil"));
    item("pmnuehistorica", tr("&Evaluación Historica"),
         tr("Cálculos|Calcula la evaluación historica de métodos "
            "analíticos por cartas de control"));
    item("pmnusenales", tr("&Señales fuera de control"),
         tr("Cálculos|Busca las señales fuera de control en los lotes"));
    poMenu_->addSeparator();
    item("pmnugcontrol", tr("Gráfica de &cartas de control"),
         tr("Cálculos|Presenta la Gráfica de carta de control "));
    item("pmnugam", tr("&Gráfica de Amplitud Movil"),
         tr("Cálculos|Presenta la Gráfica para la Amplitud Movil"));
    poMenu_->addSeparator();
    item("pmnulotes", tr("&Lotes del cálculo..."),
         tr("Cálculos|Elige los lotes con los que se calculan los límites y anota su "
            "identificación"));
    item("pmnuetapa", tr("&Nueva etapa desde este lote..."),
         tr("Cálculos|Empieza en este lote una etapa con sus propios límites, tras un "
            "cambio en el método"));
    // A pop-up opened from the grid has no menu bar to pass its hints on.
    connect(poMenu_, &QMenu::hovered, this,
            [this](QAction* action) { emit HintChanged(action->statusTip()); });
    stgdatos_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(stgdatos_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { poMenu_->popup(stgdatos_->viewport()->mapToGlobal(pos)); });
    poMenu_->addSeparator();
    // Pasting is the grid's own editing, not a command of the main window.
    pegar_ = poMenu_->addAction(tr("&Pegar"));
    pegar_->setObjectName(QStringLiteral("pmnupegar"));
    const QString pegarHint = tr("Captura|Pega los valores del portapapeles desde el lote actual");
    pegar_->setToolTip(HintShort(pegarHint));
    pegar_->setStatusTip(HintLong(pegarHint));
    connect(pegar_, &QAction::triggered, this, Guarded([this] {
                if (PasteColumn())
                    return;
                if (auto* editor = qobject_cast<QLineEdit*>(
                        stgdatos_->indexWidget(stgdatos_->currentIndex()))) {
                    editor->paste();
                    stgdatosKeyPress();
                }
            }));
}

int TFinforma::CurrentLot() const {
    return stgdatos_->currentRow() + 1;
}

// The editor's own menu would paste several lines into one cell; the grid's menu pastes them down
// the column. A change made in the editor by any means, a drop or an undo as well as a key, marks
// the record, and the paste before it can no longer be undone as a whole.
void TFinforma::SetUpEditor(QLineEdit* editor) {
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this,
            [this, editor](const QPoint& pos) { poMenu_->popup(editor->mapToGlobal(pos)); });
    connect(editor, &QLineEdit::textEdited, this, [this] {
        lastPaste_.reset();
        if (!IsModified())
            SetModified(true);
    });
}

void TFinforma::SetAnnotations(const LotAnnotations& annotations) {
    if (annotations == record_->annotations())
        return;
    {
        const RecordTexts::Quiet quiet(*record_);
        record_->SetAnnotations(annotations);
    }
    SetModified(true);
}

void TFinforma::SetModified(bool modified) {
    record_->SetModified(modified);
}

void TFinforma::ListenToRecord() {
    record_->SetModifiedListener([this](bool modified) { emit ModifiedChanged(modified); });
    record_->SetChangeListener([this] { ShowIdentities(); });
}

// Each lot's identity beside its value, to be read there: it is written in "Lotes del cálculo...",
// so its cell never takes the focus or a key, and the values keep their column.
void TFinforma::ShowIdentities() {
    const LotAnnotations notes = record_->annotations();
    const QBrush text = stgdatos_->palette().brush(QPalette::Active, QPalette::Text);
    bool changed = false;
    for (int row = 0; row < stgdatos_->rowCount(); ++row) {
        QTableWidgetItem* item = stgdatos_->item(row, IdentityColumn);
        if (item == nullptr) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::NoItemFlags);
            // Drawn as readable as a value, though it cannot be chosen.
            item->setForeground(text);
            stgdatos_->setItem(row, IdentityColumn, item);
        }
        const QString id = notes.Id(row + 1);
        if (item->text() != id) {
            item->setText(id);
            item->setToolTip(id);
            changed = true;
        }
    }
    if (changed)
        FitColumns();
}

void TFinforma::ShowRecord(std::shared_ptr<RecordTexts> record) {
    record_->SetModifiedListener({});
    record_->SetChangeListener({});
    record_ = std::move(record);
    const RecordTexts& shown = *record_;
    showing_ = true;
    lastPaste_.reset();
    SetWholeText(emetodo_, shown.methodName());
    SetWholeText(eanalista_, shown.analyst());
    SetWholeText(efecha_, shown.date());
    SetWholeText(enumero_, shown.lotCountText());
    stgdatos_->setRowCount(shown.rowCount() - 1);
    for (int row = 1; row < shown.rowCount(); ++row) {
        stgdatos_->setVerticalHeaderItem(row - 1, new QTableWidgetItem(ShownLotTitle(row)));
        // The texts as written, whatever decimal mark the session reads them with.
        stgdatos_->setItem(row - 1, 0, new QTableWidgetItem(shown.ValueTexts().at(row - 1)));
    }
    FitColumns();
    showing_ = false;
    ListenToRecord();
    ShowIdentities();
    emit ModifiedChanged(shown.IsModified());
}

void TFinforma::FormCreate() {
    const int count = LotCount(*this);
    for (int row = 1; row <= count && row < rowCount(); ++row)
        SetCellText(0, row, ShownLotTitle(row));
}

void TFinforma::SetCellText(int column, int row, const QString& text) {
    if (row < 1 || row >= rowCount())
        return;
    const RecordTexts::Quiet quiet(*record_);
    if (column == 0) {
        stgdatos_->setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
    } else if (column == 1) {
        stgdatos_->setItem(row - 1, 0, new QTableWidgetItem(text));
        record_->SetValueText(row, text);
    }
}

void TFinforma::SetRowCount(int count) {
    const RecordTexts::Quiet quiet(*record_);
    lastPaste_.reset();
    stgdatos_->setRowCount(count - 1);
    record_->SetRowCount(count);
    for (int row = 1; row < count; ++row)
        SetCellText(0, row, ShownLotTitle(row));
    FitColumns();
}

// The title column takes what its longest title, "Lote 100" at most, needs in the bold face of the
// current row's title, and no less than its 50 pixels or what the header itself asks for; the
// identities take what their header and the longest of them need, from 140 pixels. The grid
// widens to keep the value column, the identities and the scroll bar beside each other; it keeps
// its place while it fits in its panel, and moves left as far as it must. The faces are the ones
// drawn now: the window's font, the style and the screen's scale may change after the window is
// made.
void TFinforma::FitColumns() {
    QHeaderView* titles = stgdatos_->verticalHeader();
    QFont bold = titles->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = metrics.horizontalAdvance(ShownLotTitle(kMaxLots));
    for (int row = 0; row < stgdatos_->rowCount(); ++row) {
        if (const QTableWidgetItem* item = stgdatos_->verticalHeaderItem(row))
            widest = std::max(widest, metrics.horizontalAdvance(item->text()));
    }
    const int margin = 2 * titles->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titles);
    const int width = std::max({50, widest + margin + 4, titles->sizeHint().width()});
    if (titles->width() != width || titles->minimumWidth() != width)
        titles->setFixedWidth(width);
    const int values = width + stgdatos_->columnWidth(0) +
                       stgdatos_->verticalScrollBar()->sizeHint().width() +
                       2 * stgdatos_->frameWidth();

    QFont header = stgdatos_->horizontalHeader()->font();
    header.setBold(true);
    int wanted = kIdentityWidth;
    if (const QTableWidgetItem* title = stgdatos_->horizontalHeaderItem(IdentityColumn))
        wanted =
            std::max(wanted, QFontMetrics(header).horizontalAdvance(title->text()) + margin + 4);
    const QFontMetrics cells(stgdatos_->font());
    for (int row = 0; row < stgdatos_->rowCount(); ++row) {
        if (const QTableWidgetItem* item = stgdatos_->item(row, IdentityColumn))
            wanted = std::max(wanted, cells.horizontalAdvance(item->text()) + kCellMargin);
    }
    const int panel = stgdatos_->parentWidget()->width() - kPanelMargin;
    const int left = std::clamp(panel - values - wanted, kPanelMargin, kGridLeft);
    const int identities = std::max(kNarrowestIdentity, std::min(wanted, panel - left - values));
    stgdatos_->setColumnWidth(IdentityColumn, identities);
    stgdatos_->setGeometry(left, stgdatos_->y(), values + identities, stgdatos_->height());
}

void TFinforma::SetFields(const QString& method, const QString& analystName,
                          const QString& dateText, const QString& lotCount) {
    const RecordTexts::Quiet quiet(*record_);
    SetWholeText(emetodo_, method);
    SetWholeText(eanalista_, analystName);
    SetWholeText(efecha_, dateText);
    SetWholeText(enumero_, lotCount);
}

// The values stay in reach: the grid scrolls and its cells are selected and copied, never edited.
void TFinforma::MakeReadOnly() {
    for (QLineEdit* edit : {emetodo_, eanalista_, efecha_, enumero_})
        edit->setReadOnly(true);
    readOnly_ = true;
    stgdatos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    stgdatos_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    pegar_->setEnabled(false);
    lastPaste_.reset();
}

// The selected values, one per line, as a paste into another method takes them.
void TFinforma::CopyValues() const {
    QList<int> rows;
    for (const QModelIndex& index : stgdatos_->selectionModel()->selectedIndexes())
        rows.append(index.row());
    if (rows.isEmpty() && stgdatos_->currentRow() >= 0)
        rows.append(stgdatos_->currentRow());
    std::sort(rows.begin(), rows.end());
    QStringList values;
    for (const int row : std::as_const(rows))
        values.append(cellText(1, row + 1));
    if (!values.isEmpty())
        QGuiApplication::clipboard()->setText(values.join(QLatin1Char('\n')));
}

bool TFinforma::PasteColumn() {
    const QString text = QGuiApplication::clipboard()->text();
    const PastedText pasted = SplitPasted(text);
    // One line goes into the cell as the editor pastes it, unless it holds several fields.
    if (pasted.lines.size() < 2 && !(pasted.lines.size() == 1 && text.contains(u'\t')))
        return false;
    const int first = stgdatos_->currentRow();
    if (readOnly_ || first < 0)
        return true;
    const int free = stgdatos_->rowCount() - first;
    const auto tooMany = [first](qsizetype count) {
        return tr("El portapapeles tiene %1 valores y desde el lote %2 caben %3; un "
                  "método tiene de 2 a 100 lotes.")
            .arg(count)
            .arg(first + 1)
            .arg(kMaxLots - first);
    };
    // More values than lots: the count grows to take them, if the user wants.
    const auto fits = [this, first, free, tooMany](qsizetype count) {
        if (count <= free)
            return true;
        if (first + count > kMaxLots) {
            AppDialogs().PlainMessage(tooMany(count));
            return false;
        }
        const int needed = first + static_cast<int>(count);
        if (!AppDialogs().AskYesNo(tr("Número de lotes"),
                                   tr("El portapapeles tiene %1 valores; el método, %2 lotes. "
                                      "¿Aumentar a %3?")
                                       .arg(count)
                                       .arg(stgdatos_->rowCount())
                                       .arg(needed),
                                   Dialogs::Preset::Yes))
            return false;
        SetWholeText(enumero_, QString::number(needed));
        SetRowCount(needed + 1);
        return true;
    };
    if (pasted.columnCount < 2 && !fits(pasted.ValueCount()))
        return true;
    QStringList values = pasted.Column(0);
    QString header = pasted.header ? pasted.lines.constFirst().value(0) : QString();
    std::optional<LotAnnotations> annotated;
    if (pasted.columnCount > 1) {
        ImportChooser chooser(tr("Pegar"), TableOfLines(pasted.lines), this);
        chooser.SetFirstLot(first + 1);
        chooser.SetCheck([first, tooMany](const ImportedLots& lots) {
            LotAnnotations notes;
            notes.ids = lots.ids;
            return first + lots.Count() > kMaxLots ? tooMany(lots.Count()) : notes.LengthFault();
        });
        const bool accepted = chooser.exec() == QDialog::Accepted;
        // The grid had the focus: typing goes on where the paste left it.
        activateWindow();
        stgdatos_->setFocus(Qt::OtherFocusReason);
        if (!accepted)
            return true;
        const ImportChoice choice = chooser.Choice();
        const ImportedLots lots = chooser.Lots();
        if (!fits(lots.Count()))
            return true;
        values = lots.values;
        header =
            choice.header ? chooser.Table().rows.constFirst().value(choice.valueColumn) : QString();
        if (choice.idColumn >= 0) {
            LotAnnotations annotations = record_->annotations();
            for (qsizetype i = 0; i < values.size(); ++i) {
                const int lot = first + 1 + static_cast<int>(i);
                const auto id = lots.ids.find(static_cast<int>(i) + 1);
                if (id != lots.ids.end())
                    annotations.ids[lot] = id->second;
                else
                    annotations.ids.erase(lot);
            }
            annotated = annotations;
        }
    }
    PasteUndo undo{first, {}, {}};
    for (int i = 0; i < values.size(); ++i) {
        undo.before.append(cellText(1, first + 1 + i));
        PutValue(first + i, values.at(i));
    }
    if (annotated) {
        undo.annotations = record_->annotations();
        const RecordTexts::Quiet quiet(*record_);
        record_->SetAnnotations(*annotated);
    }
    lastPaste_ = std::move(undo);
    SetModified(true);
    // Short enough for the status line whatever the header: it names the line it left out.
    if (!header.isEmpty()) {
        emit HintChanged(tr("Pegados %1 valores desde el lote %2; sin el encabezado.")
                             .arg(values.size())
                             .arg(first + 1));
    }
    if (first + values.size() == stgdatos_->rowCount())
        emit LastRowKeyTyped();
    return true;
}

bool TFinforma::UndoPaste() {
    if (!lastPaste_ || readOnly_)
        return false;
    const PasteUndo undo = *std::exchange(lastPaste_, std::nullopt);
    for (int i = 0; i < undo.before.size() && undo.first + i < stgdatos_->rowCount(); ++i)
        PutValue(undo.first + i, undo.before.at(i));
    if (undo.annotations) {
        const RecordTexts::Quiet quiet(*record_);
        record_->SetAnnotations(*undo.annotations);
    }
    SetModified(true);
    return true;
}

// The open editor writes its text back into its cell when it closes: it gets the value too.
void TFinforma::PutValue(int gridRow, const QString& text) {
    if (gridRow == stgdatos_->currentRow()) {
        if (auto* editor =
                qobject_cast<QLineEdit*>(stgdatos_->indexWidget(stgdatos_->currentIndex())))
            editor->setText(text);
    }
    SetCellText(1, gridRow + 1, text);
}

void TFinforma::ShowPage(int page) {
    thojas_->setCurrentIndex(page);
}

// A page that the user turns away from leaves the focus on the tabs, as a click on a tab does on
// other systems: Qt would pass it on to the first control of the other page, the grid, and run
// the grid's entering test without the user having entered it.
void TFinforma::LeavePage() {
    if (Within(QApplication::focusWidget(), thojas_->currentWidget()))
        thojas_->tabBar()->setFocus(Qt::TabFocusReason);
}

// Focus that the window moves itself runs neither the leaving nor the entering tests.
void TFinforma::FocusLotCount() {
    ShowPage(0);
    if (!enumero_->hasFocus())
        ownMoveTarget_ = enumero_;
    enumero_->setFocus();
}

void TFinforma::FocusGrid() {
    ShowPage(1);
    if (!Within(QApplication::focusWidget(), stgdatos_))
        ownMoveTarget_ = stgdatos_;
    stgdatos_->setFocus();
}

void TFinforma::OpenEditor() {
    const QModelIndex current = stgdatos_->currentIndex();
    // While a cell is being edited its editor, not the grid, has the focus.
    if (current.isValid() && QApplication::focusWidget() == stgdatos_)
        stgdatos_->edit(current);
}

// A click on the tabs gives the focus to the window's frame in the main window's client area: the
// frame is the window's own, so the focus that goes there has left the grid.
const QWidget* TFinforma::Frame() const {
    QWidget* parent = parentWidget();
    return qobject_cast<QMdiSubWindow*>(parent) != nullptr ? parent : this;
}

bool TFinforma::Within(const QWidget* widget, const QWidget* container) const {
    return widget != nullptr && (widget == container || container->isAncestorOf(widget));
}

bool TFinforma::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stgdatos_->verticalHeader() &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        QTimer::singleShot(0, this, [this] { FitColumns(); });
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == stgdatos_)
            return GridKey(key);
        if (auto* field = qobject_cast<QLineEdit*>(watched); field != nullptr && !IsTab(key))
            FieldKeyPress(field, key->text(), key->key());
    }
    return TChildForm::eventFilter(watched, event);
}

void TFinforma::FieldKeyPress(QLineEdit* field, const QString& text, int key) {
    if (!ChangesText(text, key))
        return;
    SetModified(true);
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !field->text().isEmpty()) {
        QWidget* next = field == emetodo_     ? eanalista_
                        : field == eanalista_ ? efecha_
                        : field == efecha_    ? static_cast<QWidget*>(enumero_)
                                              : btnsinumero_;
        next->setFocus(Qt::TabFocusReason);
    }
}

// The labels and the button of the general page keep their accelerators while the data page is in
// front: the page comes forward and the field takes the focus, and an Alt key that leads nowhere
// types nothing into a cell.
bool TFinforma::PageAccelerator(const QKeyEvent* event) {
    if (!IsAltCharacter(event))
        return false;
    for (QWidget* control : general_->findChildren<QWidget*>()) {
        QWidget* target = nullptr;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            target = label->buddy();
            text = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            // Only brought to the focus: a key typed on the other page never presses what the
            // user does not see.
            target = button;
            text = button->text();
        }
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (target == nullptr || !target->isEnabled() || mnemonic.isEmpty() ||
            mnemonic[0].key() != event->key())
            continue;
        ShowPage(0);
        target->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return false;
}

void TFinforma::keyPressEvent(QKeyEvent* event) {
    if (PageAccelerator(event)) {
        event->accept();
        return;
    }
    TChildForm::keyPressEvent(event);
}

bool TFinforma::GridKey(QKeyEvent* event) {
    if (IsAltCharacter(event)) {
        PageAccelerator(event);
        return true;
    }
    if (readOnly_) {
        if (event->matches(QKeySequence::Copy)) {
            CopyValues();
            return true;
        }
        if (IsTab(event) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return GridTab(event->key() == Qt::Key_Backtab);
        return false;
    }
    if (event->matches(QKeySequence::Undo) && UndoPaste())
        return true;
    if (event->matches(QKeySequence::Paste)) {
        bool pasted = false;
        RunGuarded([this, &pasted] { pasted = PasteColumn(); });
        if (pasted)
            return true;
    }
    if (IsTab(event) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return GridTab(event->key() == Qt::Key_Backtab);
    if (ChangesText(event->text(), event->key()))
        RunGuarded([this] { stgdatosKeyPress(); });
    return false;
}

bool TFinforma::GridTab(bool backwards) {
    const int row = stgdatos_->currentRow();
    const int target = backwards ? row - 1 : row + 1;
    if (tabBetweenCells_ && !readOnly_ && target >= 0 && target < stgdatos_->rowCount()) {
        stgdatos_->setCurrentCell(target, 0);
        return true;
    }
    // Out of the grid to the next control of this window that takes the focus by Tab.
    QWidget* next = stgdatos_;
    do {
        next = backwards ? next->previousInFocusChain() : next->nextInFocusChain();
    } while (next != stgdatos_ &&
             (!Within(next, this) || Within(next, stgdatos_) || !next->isVisible() ||
              !next->isEnabled() || !(next->focusPolicy() & Qt::TabFocus)));
    if (next != stgdatos_)
        next->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void TFinforma::FocusSettled() {
    QWidget* now = QApplication::focusWidget();
    const bool wasInWindow = focusInWindow_;
    const bool wasInGrid = focusInGrid_;
    const bool wasOnLotCount = focusOnLotCount_;
    focusInWindow_ = Within(now, Frame());
    if (!focusInWindow_)
        return;
    focusInGrid_ = Within(now, stgdatos_);
    focusOnLotCount_ = now == enumero_;
    if (ownMoveTarget_ != nullptr && Within(now, ownMoveTarget_)) {
        ownMoveTarget_ = nullptr;
    } else if (readOnly_) {
        // Nothing in the grid can change: there is nothing to test on its way in or out.
        if (wasOnLotCount && !focusOnLotCount_ && !enumeroExit())
            return;
    } else {
        if (wasOnLotCount && !focusOnLotCount_ && !enumeroExit())
            return;
        if (wasInGrid && !focusInGrid_ && !stgdatosExit())
            return;
        if (focusInGrid_ && !wasInGrid && wasInWindow)
            RunGuarded([this] { stgdatosEnter(); });
    }
    if (focusInGrid_ && !readOnly_ && Within(QApplication::focusWidget(), stgdatos_))
        OpenEditor();
}

bool TFinforma::enumeroExit() {
    const std::optional<QString> fault = LotCountFieldFault(lotCountText());
    if (!fault)
        return true;
    AppDialogs().PlainMessage(*fault);
    FocusLotCount();
    return false;
}

void TFinforma::btnsinumeroClick() {
    emit Accepted();
    // A new record takes the accepted number of lots; enumeroExit reports a number it refuses.
    if (readOnly_ || LotCountFieldFault(lotCountText()))
        return;
    const int count = LotCount(*this);
    std::vector<int> lost;
    for (int lot = count + 1; lot < rowCount(); ++lot)
        if (!LotText(*this, lot).trimmed().isEmpty())
            lost.push_back(lot);
    // Notes of the lots beyond the count stay with the method but no longer apply.
    const LotAnnotations notes = annotations();
    std::vector<int> ids;
    std::vector<int> exclusions;
    for (const auto& [lot, id] : notes.ids)
        if (lot > count && !id.isEmpty())
            ids.push_back(lot);
    for (const auto& [lot, reason] : notes.exclusions)
        if (lot > count)
            exclusions.push_back(lot);
    QStringList losses;
    if (!lost.empty())
        losses.append(tr("se pierden los valores capturados %1").arg(LotList(lost)));
    if (!exclusions.empty())
        losses.append(tr("deja de aplicarse la exclusión %1").arg(LotList(exclusions)));
    if (!ids.empty())
        losses.append(tr("deja de aplicarse la identificación %1").arg(LotList(ids)));
    if (!losses.isEmpty() && !AppDialogs().AskYesNo(tr("Número de lotes"),
                                                    tr("Con %1 lotes %2.\n"
                                                       "¿Quiere cambiar el número de lotes?")
                                                        .arg(count)
                                                        .arg(losses.join(QStringLiteral("; "))),
                                                    Dialogs::Preset::No))
        return;
    SetRowCount(count + 1);
}

void TFinforma::stgdatosEnter() {
    emit GridEntered();
    const int count = LotCount(*this);
    if (rowCount() != count + 1) {
        AppDialogs().PlainMessage(
            tr("El número de celdas de captura, no coincide con el número de lotes especificado."));
        FocusLotCount();
    }
}

void TFinforma::stgdatosKeyPress() {
    SetModified(true);
    if (stgdatos_->currentRow() != stgdatos_->rowCount() - 1) {
        tabBetweenCells_ = true;
        return;
    }
    emit LastRowKeyTyped();
    tabBetweenCells_ = false;
}

bool TFinforma::stgdatosExit() {
    tabBetweenCells_ = true;
    if (stgdatos_->rowCount() > 0)
        stgdatos_->setCurrentCell(0, 0);
    // Nothing typed yet: the way back to the number of lots stays open.
    bool empty = true;
    for (int row = 1; row < rowCount() && empty; ++row)
        empty = cellText(1, row).trimmed().isEmpty();
    if (empty)
        return true;
    const std::optional<QString> fault = LotValuesFault(*this);
    if (!fault)
        return true;
    AppDialogs().PlainMessage(*fault);
    FocusGrid();
    return false;
}

bool TFinforma::FormCloseQuery() {
    if (IsModified()) {
        const bool save = AppDialogs().AskYesNo(
            tr("Guardar archivo?"), tr("Se realizaron cambios!\nQuiere guardar su información?"),
            Dialogs::Preset::Yes);
        if (save) {
            bool saved = false;
            if (save_)
                RunGuarded([this, &saved] { saved = save_(); });
            // What the user chose to keep and could not save stays open, still modified.
            if (!saved)
                return false;
        }
    }
    record_->SetModifiedListener({});
    record_->SetModified(false);
    return true;
}
