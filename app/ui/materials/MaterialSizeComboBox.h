#pragma once

#include "Shell/HeightWidth.h"

#include <QComboBox>

#include <memory>

class MaterialSizePickerWidget;

// A combo box whose drop-down is a table of the stock sizes similar to the current one; the
// combo box shows the chosen size's supplier.
class MaterialSizeComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MaterialSizeComboBox(QWidget* parent = nullptr);
    ~MaterialSizeComboBox() override;

    void showPopup() override;
    void hidePopup() override;

    void loadSimilarSizes(int sizeId);
    // The text becomes the only entry; currentIndexChanged comes once, with 0.
    void setCurrentSize(const QString& text, int sizeId);
    // Copies the current size's record when the sizes hold it; the current size id either way.
    int getCurrentSize(HeightWidth& size) const;
    MaterialSizePickerWidget* picker() const;

signals:
    void matSizeSelected(const QString& supplier, int sizeId);

public slots:
    void onMatSizeSelected(const QString& supplier, int sizeId);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
