#pragma once

// The summary of a folder of methods in a window of its own: the rows as they are read, sortable
// and filtered, with printing and export.

#include "document/SummaryPages.h"

#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QThread;

// The table of the folder's methods, filled while other threads read them; the window stays
// responsive and "Cancelar" stops the reading. A double click asks for the method to be opened.
class TSummaryWindow final : public QWidget {
    Q_OBJECT
public:
    // Starts reading the folder at once, with the rules the account chose for the signals.
    explicit TSummaryWindow(const QString& folder, QWidget* parent = nullptr);
    ~TSummaryWindow() override;
    TSummaryWindow(const TSummaryWindow&) = delete;
    TSummaryWindow& operator=(const TSummaryWindow&) = delete;

    bool Reading() const { return reading_; }
    // The rows read so far, in path order.
    const SummaryBook& Book() const { return book_; }

    // "Cancelar": no row after the one being read is added.
    void Cancel();
    // "Imprimir": the rows shown, as the command line prints them, on the program's printer.
    void Print();
    // "Exportar (CSV)...": the rows shown as the command line writes them, to a file outside the
    // folder. Both say first the filter that chose the rows.
    void ExportCsv();

signals:
    // The method of a row, by its full path, to be opened read-only.
    void OpenRequested(const QString& path);
    // The reading ended, whole or cancelled.
    void ReadingEnded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The rows the table shows, in its order, the filter named when one is set.
    SummaryBook ShownBook() const;
    // "40 métodos; 3 requieren atención", with the filter and a cancelled reading said first.
    void ShowStatus();
    // Each column as wide as its cells where the window allows, the long texts sharing the rest;
    // sizeWindow: the window first made as wide as its columns want, within the screen.
    void FitToColumns(bool sizeWindow);
    void Listed(qsizetype files);
    void AddRow(const SummaryRow& row);
    void Ended(const QString& failure);
    void RowActivated(const QModelIndex& index);

    SummaryBook book_;
    std::vector<SummaryColumn> columns_;
    std::vector<ColumnNeed> needs_;
    bool fitting_ = false;
    bool reading_ = true;
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    QThread* reader_ = nullptr;
    QLabel* status_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QTableView* table_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* export_ = nullptr;
};
