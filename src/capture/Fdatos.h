#pragma once

#include "ValidateCapture.h"
#include "platform/ChildForm.h"

#include <QList>
#include <QPointer>

#include <functional>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The capture window: holds the method record as the texts of four fields and of the value column
// of a grid, and tests them as the focus leaves them.
class TFinforma final : public TChildForm, public CaptureOperations {
    Q_OBJECT
public:
    explicit TFinforma(QWidget* parent = nullptr);
    ~TFinforma() override;

    bool IsCapture() const override { return true; }
    QSize sizeHint() const override { return {630, 369}; }

    // The record.
    QString methodName() const override;
    QString analyst() const override;
    QString date() const override;
    QString lotCountText() const override;
    int rowCount() const override;
    QString cellText(int column, int row) const override;

    // What the check and the file commands need of the window.
    void ShowPage(int page) override;
    void FocusLotCount() override;
    void FocusGrid() override;
    void SetFields(const QString& method, const QString& analyst, const QString& date,
                   const QString& lotCount);
    // Sets the grid to rowCount rows (title row included); titles rows 1 to n and keeps values.
    void SetRowCount(int rowCount);
    void SetCellText(int column, int row, const QString& text);
    void MakeReadOnly();

    QMenu* PoMenu() const { return poMenu_; }
    // The pop-up's command items, by their names; the main window connects them to its commands
    // and sets their state.
    const QList<QAction*>& PopupItems() const { return popupItems_; }

    // Whether the record changed since it was created, opened or saved: "Modificado".
    bool IsModified() const { return modified_; }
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
    bool FormCloseQuery() override;

private:
    void BuildGeneralPage(QWidget* page);
    void BuildDataPage(QWidget* page);
    void FormCreate();
    void LeavePage();
    struct FocusOrigin {
        bool window = false;   // the focus came from a control of this window
        bool lotCount = false; // from the number-of-lots field
        bool grid = false;     // from the grid or its cell editor
    };
    void FocusMoved(FocusOrigin from, QWidget* to);
    bool Within(const QWidget* widget, const QWidget* container) const;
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

    QTabWidget* thojas_ = nullptr;
    QLineEdit* emetodo_ = nullptr;
    QLineEdit* eanalista_ = nullptr;
    QLineEdit* efecha_ = nullptr;
    QLineEdit* enumero_ = nullptr;
    QPushButton* btnsinumero_ = nullptr;
    QTableWidget* stgdatos_ = nullptr;
    QMenu* poMenu_ = nullptr;
    bool tabBetweenCells_ = true;
    QPointer<QWidget> ownMoveTarget_;
    QList<QAction*> popupItems_;
    bool modified_ = false;
    std::function<bool()> save_;
};
