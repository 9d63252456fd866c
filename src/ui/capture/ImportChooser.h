#pragma once

// The chooser of a table's value column and identity column, with a preview of its first lines:
// "Importar datos..." opens it on a file, the grid's paste on several copied columns.

#include "capture/TableImport.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The help topic of the chooser and of "Importar datos...".
inline constexpr int kImportHelpContext = 50;

class ImportChooser final : public QDialog {
    Q_OBJECT
public:
    // A file's text: its field separator and decimal mark can be changed, which reads it again.
    ImportChooser(const QString& caption, const QString& fileName, const DecodedTable& text,
                  QWidget* parent = nullptr);
    // Lines already split, such as a paste: only the columns and the header are chosen.
    ImportChooser(const QString& caption, const ImportedTable& table, QWidget* parent = nullptr);

    // What makes the lots unusable (their number, say), for the summary line; Aceptar stays
    // unavailable while it gives a text.
    void SetCheck(std::function<QString(const ImportedLots&)> check);
    // The lot the first value goes to, as the summary names the lots.
    void SetFirstLot(int lot);

    const ImportedTable& Table() const { return table_; }
    ImportChoice Choice() const;
    ImportedLots Lots() const { return table_.Lots(Choice()); }
    // Why the choice cannot be taken; empty when it can.
    QString Fault() const;
    // The line under the choices: how many lots, and which need a look, or the fault.
    QString Summary() const;

    // The rows the preview shows at most.
    static constexpr int kPreviewRows = 20;
    // The columns offered at most: a table of lots has a few.
    static constexpr int kMaxColumns = 100;

private:
    void Build(bool canReread);
    void Reread();
    void FillColumns(const ImportChoice& choice);
    void Update();
    int ColumnsOffered() const;

    std::optional<DecodedTable> text_;
    ImportedTable table_;
    std::function<QString(const ImportedLots&)> check_;
    int firstLot_ = 1;
    bool filling_ = false;
    QComboBox* separator_ = nullptr;
    QComboBox* decimal_ = nullptr;
    QCheckBox* header_ = nullptr;
    QTableWidget* preview_ = nullptr;
    QComboBox* values_ = nullptr;
    QComboBox* ids_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* accept_ = nullptr;
};
