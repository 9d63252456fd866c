/*
 * Builds the three-page options dialog of a chart and carries values between its fields and a
 * plotter. Run is the round trip: Fill copies the plotter into the fields, exec waits for the
 * user, and after OK TakeBack writes the fields back and the chart is redrawn. The fields show the
 * ranges in use, while typed ranges go to the plotter's Saved values, and only after
 * ScalingFailure has accepted them. A range that does not convert leaves TakeBack as an exception,
 * with the captions already stored and no redraw made by Run.
 */
#include "OptionsDialog.h"

#include "capture/Conversions.h"
#include "platform/CheckedFloat.h"
#include "platform/Dialogs.h"
#include "platform/HelpContext.h"
#include "platform/TextFields.h"
#include "plot/AxisScale.h"
#include "plot/Plotter.h"
#include "stats/Ucalculo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <array>

namespace {

// Sizes are in pixels, not points, because the pages are laid out at fixed pixel positions and the
// text has to keep in step with them.
QFont PixelFont(const QString& face, int pixels, bool bold = false) {
    QFont font(face);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* AddLabel(QWidget* page, const char* name, const QString& text, int x, int y,
                 bool bold = false) {
    auto* label = new QLabel(text, page);
    label->setObjectName(QLatin1String(name));
    label->setFont(PixelFont(QStringLiteral("Arial"), 17, bold));
    label->move(x, y);
    return label;
}

QLineEdit* AddEdit(QWidget* page, const char* name, const QRect& geometry, const QFont& font) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    edit->setFont(font);
    MakeSingleLine(edit);
    return edit;
}

// A caption ends before the edit field beside it, also in a face wider than the page was laid
// out for: the field would otherwise be drawn over its last letters.
void KeepLeftOf(QLabel* label, const QLineEdit* edit) {
    // The width is only meaningful once the label has been fitted to its text, so this comes
    // before the comparison.
    label->adjustSize();
    constexpr int kGap = 4;
    // With a field at x = 80 the caption must end by 76. One at x = 16 and 70 wide would end at
    // 86, so it moves to 6; one 80 wide would need -4 and is held at 0, where it may still reach
    // the field.
    const int right = edit->x() - kGap;
    if (label->x() + label->width() > right)
        label->move(std::max(0, right - label->width()), label->y());
}

// These boxes are not shown to the user. They carry the plotter's Histogram, LogX and LogY through
// the dialog: Fill sets them and TakeBack reads them back.
QCheckBox* AddHiddenBox(QWidget* page, const char* name, const QString& text, const QRect& rect) {
    auto* box = new QCheckBox(text, page);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(rect);
    box->setFont(PixelFont(QStringLiteral("Arial"), 17));
    box->hide();
    return box;
}

// The axis whose range cannot be scaled, 'X' before 'Y', or 0 when both can; ranges holds XMin,
// YMin, XMax, YMax and only an axis with one of its first `taken` values is checked.
char ScalingFailure(const std::array<double, 4>& ranges, std::size_t taken) {
    const auto fails = [&](std::size_t min, std::size_t max) {
        // Copies, because ScaleAxis gets variables it may change and the caller's ranges must stay
        // as typed.
        double low = ranges[min];
        double high = ranges[max];
        // With taken = 1 only XMin counts, so X is checked and Y is not (1 < 1 and 3 < 1 are both
        // false). From taken = 2 on both axes are checked, and with 0 neither is, which gives no
        // failure.
        return (min < taken || max < taken) && !ScaleAxis(low, high);
    };
    if (fails(0, 2))
        return 'X';
    if (fails(1, 3))
        return 'Y';
    return 0;
}

} // namespace

TOptionsDialog::TOptionsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(tr("Opciones"));
    // Modal to its chart and the main window only: the help stays usable beside it.
    setWindowModality(Qt::WindowModal);
    SetHelpContext(this, 1100);
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 17));
    setFixedSize(534, 193);

    notebook_ = new QTabWidget(this);
    notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
    SetHelpContext(notebook_, 1100);
    notebook_->tabBar()->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 12));
    notebook_->setGeometry(0, 0, 534, 193);

    const QFont arial = PixelFont(QStringLiteral("Arial"), 17);
    const QFont sans = PixelFont(QStringLiteral("MS Sans Serif"), 17);

    auto* titles = new QWidget;
    QLabel* titleLabel = AddLabel(titles, "Label1", tr("Título"), 16, 44);
    QLabel* xLabel = AddLabel(titles, "Label2", tr("Eje X"), 16, 84);
    QLabel* yLabel = AddLabel(titles, "Label3", tr("Eje Y"), 16, 124);
    titleEdit_ = AddEdit(titles, "TitleEdit", QRect(80, 40, 298, 27), arial);
    MakeSingleLine(titleEdit_, 60);
    xLblEdit_ = AddEdit(titles, "XLblEdit", QRect(80, 80, 298, 27), arial);
    MakeSingleLine(xLblEdit_, 60);
    yLblEdit_ = AddEdit(titles, "YLblEdit", QRect(80, 120, 298, 27), arial);
    MakeSingleLine(yLblEdit_, 40);
    KeepLeftOf(titleLabel, titleEdit_);
    KeepLeftOf(xLabel, xLblEdit_);
    KeepLeftOf(yLabel, yLblEdit_);
    // Only the caption fields get the filter, so Ctrl+M does not move on from the range fields.
    for (QLineEdit* edit : {titleEdit_, xLblEdit_, yLblEdit_})
        edit->installEventFilter(this);
    notebook_->addTab(titles, tr("Títulos"));

    auto* scale = new QWidget;
    auto* bevel2 = new QFrame(scale);
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel2->setGeometry(8, 9, 377, 144);
    auto* bevel1 = new QFrame(scale);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel1->setGeometry(8, 33, 177, 105);
    AddLabel(scale, "Label9", tr("Modificadores"), 16, 8, true)->hide();
    AddLabel(scale, "Label10", tr("Límites:"), 16, 16, true);
    QLabel* xMinLabel = AddLabel(scale, "Label11", tr("X min."), 16, 45);
    xMinEdit_ = AddEdit(scale, "XMinEdit", QRect(72, 40, 121, 28), sans);
    QLabel* xMaxLabel = AddLabel(scale, "Label13", tr("X max."), 16, 106);
    xMaxEdit_ = AddEdit(scale, "XMaxEdit", QRect(72, 101, 121, 28), sans);
    QLabel* yMinLabel = AddLabel(scale, "Label12", tr("Y min."), 208, 48);
    yMinEdit_ = AddEdit(scale, "YMinEdit", QRect(256, 43, 121, 28), sans);
    QLabel* yMaxLabel = AddLabel(scale, "Label14", tr("Y max."), 208, 101);
    yMaxEdit_ = AddEdit(scale, "YMaxEdit", QRect(256, 96, 121, 28), sans);
    KeepLeftOf(xMinLabel, xMinEdit_);
    KeepLeftOf(xMaxLabel, xMaxEdit_);
    KeepLeftOf(yMinLabel, yMinEdit_);
    KeepLeftOf(yMaxLabel, yMaxEdit_);
    histogramBox_ =
        AddHiddenBox(scale, "HistogramBox", QStringLiteral("Histogram"), QRect(24, 40, 145, 21));
    logXBox_ = AddHiddenBox(scale, "LogXBox", tr("Logarítmico en X"), QRect(24, 80, 145, 21));
    logYBox_ = AddHiddenBox(scale, "LogYBox", tr("Logarítmico en Y"), QRect(24, 104, 145, 27));
    // The fields were created as XMin, XMax, YMin, YMax; this makes Tab visit them in the order in
    // which TakeBack converts them.
    QWidget::setTabOrder(xMinEdit_, yMinEdit_);
    QWidget::setTabOrder(yMinEdit_, xMaxEdit_);
    QWidget::setTabOrder(xMaxEdit_, yMaxEdit_);
    notebook_->addTab(scale, tr("Escala"));

    auto* grid = new QWidget;
    auto* group = new QGroupBox(tr("&Referencias:"), grid);
    group->setObjectName(QStringLiteral("ReferenceGroup"));
    group->setFont(arial);
    group->setGeometry(168, 33, 121, 112);
    // The items share the group's inside evenly, as a radio group lays them out; a layout would
    // squeeze them below their text's height.
    const QRect inside = group->contentsRect();
    const int items = 4;
    int index = 0;
    for (const char* item :
         {QT_TR_NOOP("Ninguno"), QT_TR_NOOP("Ligero"), QT_TR_NOOP("Medio"), QT_TR_NOOP("Fuerte")}) {
        auto* button = new QRadioButton(tr(item), group);
        // Multiplying before dividing spreads the rounding over the items. An inside height of 90
        // puts the tops at 0, 22, 45 and 67, where index times 22 would drift to 66.
        button->setGeometry(inside.left() + 4, inside.top() + index * inside.height() / items,
                            inside.width() - 4, inside.height() / items);
        // A button's place in this list is the grid level it stands for, from 0 for "Ninguno" to 3
        // for "Fuerte". Fill and TakeBack rely on that, so the items cannot be reordered alone.
        references_.append(button);
        ++index;
    }
    references_.front()->setChecked(true);
    notebook_->addTab(grid, tr("Grid"));

    // The notebook covers the whole dialog. The buttons are its siblings created later, so they
    // lie above it and stay visible whichever page is open.
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 15, true));
    ok->setGeometry(410, 63, 96, 33);
    // As the default button, OK is what Return presses from an edit field; eventFilter leaves that
    // key alone for this reason.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    okButton_ = ok;
    auto* cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 15, true));
    cancel->setGeometry(410, 127, 96, 33);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    QWidget::setTabOrder(notebook_, ok);
    QWidget::setTabOrder(ok, cancel);
}

QString TOptionsDialog::TitleText() const {
    return WholeText(titleEdit_);
}
QString TOptionsDialog::XLabelText() const {
    return WholeText(xLblEdit_);
}
QString TOptionsDialog::YLabelText() const {
    return WholeText(yLblEdit_);
}

ChartCaptions TOptionsDialog::Captions() const {
    return {TitleText(), XLabelText(), YLabelText()};
}

void TOptionsDialog::SetCaptions(const ChartCaptions& captions) {
    SetWholeText(titleEdit_, captions.title);
    SetWholeText(xLblEdit_, captions.xLabel);
    SetWholeText(yLblEdit_, captions.yLabel);
}

void TOptionsDialog::Fill(const TPlotter& plotter) {
    SetCaptions({plotter.Title, plotter.XLabel, plotter.YLabel});
    histogramBox_->setChecked(plotter.Histogram);
    logXBox_->setChecked(plotter.LogX);
    logYBox_->setChecked(plotter.LogY);
    xMinEdit_->setText(FormatGeneral(plotter.XMin, 15));
    yMinEdit_->setText(FormatGeneral(plotter.YMin, 15));
    xMaxEdit_->setText(FormatGeneral(plotter.XMax, 15));
    yMaxEdit_->setText(FormatGeneral(plotter.YMax, 15));
    // A level beyond the last button leaves the radio choice as it was instead of indexing past
    // the list.
    if (plotter.GridLevel < references_.size())
        references_[plotter.GridLevel]->setChecked(true);
}

void TOptionsDialog::TakeBack(TPlotter& plotter) {
    // Captions and flags are stored before any range is converted, so they are kept even if a
    // range field throws below; OpcClick counts on this to report changed captions.
    plotter.Title = titleEdit_->text();
    plotter.XLabel = xLblEdit_->text();
    plotter.YLabel = yLblEdit_->text();
    plotter.Histogram = histogramBox_->isChecked();
    plotter.LogX = logXBox_->isChecked();
    plotter.LogY = logYBox_->isChecked();

    // In the order XMin, YMin, XMax, YMax; a field that does not convert ends the transfer with
    // the ones before it taken.
    const std::array<QLineEdit*, 4> fields{xMinEdit_, yMinEdit_, xMaxEdit_, yMaxEdit_};
    const std::array<double*, 4> saved{&plotter.SavedXMin, &plotter.SavedYMin, &plotter.SavedXMax,
                                       &plotter.SavedYMax};
    // Starts from the saved ranges, so that an end not yet converted takes part in the scaling
    // check with its saved value.
    std::array<double, 4> typed{};
    for (std::size_t i = 0; i < typed.size(); ++i)
        typed[i] = *saved[i];
    for (std::size_t i = 0; i < fields.size(); ++i) {
        try {
            typed[i] = Checked::Store(StrToFloat(fields[i]->text()));
        } catch (...) {
            // The ranges taken so far, with the saved ends of the others, must still scale.
            if (!ScalingFailure(typed, i)) {
                // If YMin fails (i = 1), XMin as typed is checked against the saved XMax. If X
                // scales, only SavedXMin is written; if not, no range is. The exception goes on to
                // the caller either way.
                for (std::size_t j = 0; j < i; ++j)
                    *saved[j] = typed[j];
            }
            throw;
        }
    }
    // Ranges that cannot be scaled are refused before they reach the chart.
    if (const char axis = ScalingFailure(typed, typed.size())) {
        // Unlike a field that does not convert, this does not throw: the four saved ranges keep
        // their values, the grid level is still taken, and Run redraws.
        AppDialogs().PlainMessage(AxisScaleFailure(axis));
    } else {
        for (std::size_t i = 0; i < saved.size(); ++i)
            *saved[i] = typed[i];
    }

    // Level 0 stands if no button is checked. The buttons share one parent and exclude each other,
    // so at most one sets the level.
    plotter.GridLevel = 0;
    for (int level = 0; level < references_.size(); ++level) {
        if (references_[level]->isChecked())
            plotter.GridLevel = static_cast<std::uint8_t>(level);
    }
}

void TOptionsDialog::Run(TPlotter& plotter, const std::function<void()>& redraw) {
    Fill(plotter);
    // Cancel returns before anything is written. The edited fields do no harm to the next run,
    // since Fill overwrites them.
    if (exec() != QDialog::Accepted)
        return;
    TakeBack(plotter);
    redraw();
}

bool TOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    // A carriage return typed as a character (Ctrl+M) moves on from a filled caption field; the
    // Return key itself presses OK.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and Enter also produce "\r" as their text, so they have to be told apart by key
        // code, or they would move the focus instead of pressing OK.
        const bool returnKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* field = qobject_cast<QLineEdit*>(watched);
        // Ctrl+M is recognised by its key as well as by its text, so it works even where the event
        // carries no "\r".
        const bool carriageReturn =
            key->text() == QStringLiteral("\r") ||
            (key->key() == Qt::Key_M && key->modifiers().testFlag(Qt::ControlModifier));
        if (field != nullptr && !returnKey && carriageReturn) {
            if (!field->text().isEmpty()) {
                // The focus goes from title to X caption to Y caption to OK. The Tab reason makes
                // a line edit select its text, as if the user had tabbed into it.
                QWidget* next = field == titleEdit_  ? xLblEdit_
                                : field == xLblEdit_ ? static_cast<QWidget*>(yLblEdit_)
                                                     : okButton_;
                next->setFocus(Qt::TabFocusReason);
            }
            // The key is swallowed in an empty field too: the focus stays there and the line edit
            // never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
