#pragma once

// Fdatos, the capture window: where the analyst types the method and its lot values.

#include "capture/RecordTexts.h"
#include "capture/ValidateCapture.h"
#include "platform/ChildForm.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The capture window: shows a method record in four fields and the value column of a grid, writes
// every change back into it, and tests the texts as the focus leaves them. The record is the
// data's home; the window holds none of it.
class TFinforma final : public TChildForm, public CaptureOperations {
    Q_OBJECT
public:
    explicit TFinforma(QWidget* parent = nullptr);
    ~TFinforma() override;

    // The grid's column of the lots' identities, after the values' column 0.
    static constexpr int IdentityColumn = 1;

    // The caption of a method not saved yet; the file commands know such a method by it.
    static QString NewTitle();

    bool IsCapture() const override { return true; }
    QSize sizeHint() const override { return {630, 369}; }

    // The record shown, as its consumers read it.
    QString methodName() const override { return record_->methodName(); }
    QString analyst() const override { return record_->analyst(); }
    QString date() const override { return record_->date(); }
    QString lotCountText() const override { return record_->lotCountText(); }
    int rowCount() const override { return record_->rowCount(); }
    QString cellText(int column, int row) const override { return record_->cellText(column, row); }
    LotAnnotations annotations() const override { return record_->annotations(); }
    long double lotValue(int lot) const override { return record_->lotValue(lot); }

    // The record the window edits: a new one of its own until it is given one to show.
    const std::shared_ptr<RecordTexts>& Record() const { return record_; }
    void ShowRecord(std::shared_ptr<RecordTexts> record);

    // The lots' identities, exclusions and baseline; changing them marks the record modified, as
    // a change of its texts does.
    void SetAnnotations(const LotAnnotations& annotations);

    // What the check and the file commands need of the window.
    void ShowPage(int page) override;
    void FocusLotCount() override;
    void FocusGrid() override;
    void SetFields(const QString& method, const QString& analyst, const QString& date,
                   const QString& lotCount);
    // Sets the grid to rowCount rows (title row included); titles rows 1 to n and keeps values.
    void SetRowCount(int rowCount);
    void SetCellText(int column, int row, const QString& text);
    // An opened method: its texts and values are shown, scrolled and copied, never edited.
    void MakeReadOnly();
    bool IsReadOnly() const { return readOnly_; }
    // Ctrl+V and "Pegar": a column of several lines fills the value cells from the current row
    // down; a header line is left out, and of several columns the user chooses the values and
    // the lots' identities in the import chooser. Returns false
    // when the text is a single line of one field, which the cell's editor pastes itself.
    bool PasteColumn();
    // Ctrl+Z: puts back the values that the last column paste replaced, while no cell has been
    // changed since. Returns false when there is nothing to undo.
    bool UndoPaste();

    QMenu* PoMenu() const { return poMenu_; }
    // The lot of the grid's current row; 0 when there is none.
    int CurrentLot() const;
    // The pop-up's command items, by their names; the main window connects them to its commands
    // and sets their state.
    const QList<QAction*>& PopupItems() const { return popupItems_; }

    // Whether the record changed since it was created, opened or saved: "Modificado".
    bool IsModified() const { return record_->IsModified(); }
    void SetModified(bool modified);
    // How a Yes to the closing question saves the record; whether it did.
    void SetSaveHandler(std::function<bool()> save) { save_ = std::move(save); }

signals:
    void ModifiedChanged(bool modified);
    void Accepted();        // "Ac&eptar número de lotes" was pressed
    void GridEntered();     // the user put the focus into the grid
    void LastRowKeyTyped(); // a character was typed in the last lot's row
    void HintChanged(const QString& hint);

public:
    // Whether Tab moves between the grid's cells rather than out of the grid.
    bool TabBetweenCells() const { return tabBetweenCells_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool FormCloseQuery() override;

private:
    void BuildGeneralPage(QWidget* page);
    void BuildDataPage(QWidget* page);
    void FormCreate();
    void LeavePage();
    void FocusSettled();
    bool Within(const QWidget* widget, const QWidget* container) const;
    const QWidget* Frame() const;
    void FieldKeyPress(QLineEdit* field, const QString& text, int key);
    // The leaving tests return false when they keep the focus in their field.
    bool enumeroExit();
    void btnsinumeroClick();
    void stgdatosEnter();
    void stgdatosKeyPress();
    bool stgdatosExit();
    bool GridKey(QKeyEvent* event);
    bool GridTab(bool backwards);
    // The grid's editor is always shown on the current cell while the grid has the focus.
    void OpenEditor();
    void SetUpEditor(QLineEdit* editor);
    void FitColumns();
    void ShowIdentities();
    // Alt and a letter of the general page from anywhere in the window; false when the letter is
    // none of them.
    bool PageAccelerator(const QKeyEvent* event);
    void PutValue(int gridRow, const QString& text);
    void CopyValues() const;

    QTabWidget* thojas_ = nullptr;
    QWidget* general_ = nullptr;
    QLineEdit* emetodo_ = nullptr;
    QLineEdit* eanalista_ = nullptr;
    QLineEdit* efecha_ = nullptr;
    QLineEdit* enumero_ = nullptr;
    QPushButton* btnsinumero_ = nullptr;
    QTableWidget* stgdatos_ = nullptr;
    QMenu* poMenu_ = nullptr;
    QAction* pegar_ = nullptr;
    bool tabBetweenCells_ = true;
    bool readOnly_ = false;
    QPointer<QWidget> ownMoveTarget_;
    // Where the focus settled last, as the leaving and entering tests see it. While the focus is
    // outside the window only focusInWindow_ changes: it has not left the control it had here.
    bool focusInWindow_ = false;
    bool focusInGrid_ = false;
    bool focusOnLotCount_ = false;
    bool focusCheckPending_ = false;
    QList<QAction*> popupItems_;
    std::shared_ptr<RecordTexts> record_ = std::make_shared<RecordTexts>();
    // While the widgets are filled from the record, their changes are not written back.
    bool showing_ = false;
    void ListenToRecord();
    struct PasteUndo {
        int first = 0; // the grid row of the first pasted value
        QStringList before;
        std::optional<LotAnnotations> annotations; // those before, where the paste changed them
    };
    std::optional<PasteUndo> lastPaste_;
    std::function<bool()> save_;
};
