#pragma once

#include "Model/eDimensionNames.h"

#include <OgreAxisAlignedBox.h>

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CBoard;
class IEntity;
class Ui_CheckMaterialStretchDialog;

// Lists the boards that a stretch would push beyond their material's size, before the
// stretch tool goes on. The tool shows it only when the list is not empty.
class CheckMaterialStretchDialog : public QDialog
{
    Q_OBJECT

public:
    using Items = std::vector<std::pair<IEntity*, Ogre::AxisAlignedBox>>;
    using Rows = std::vector<std::pair<std::string, std::string>>;
    // True when the board may be stretched; otherwise names the exceeded dimension.
    using Check = std::function<bool(CBoard*, eDimensionNames, double, std::string&)>;

    CheckMaterialStretchDialog(QWidget* parent, const Items& items, eDimensionNames axis, double amount);
    // The same with another board check.
    CheckMaterialStretchDialog(QWidget* parent, const Items& items, eDimensionNames axis, double amount,
                               const Check& check);
    ~CheckMaterialStretchDialog() override;

    // No material size rule limits a board yet, so every board fits; false only without one.
    static bool CheckBoard(CBoard* board, eDimensionNames axis, double amount, std::string& exceededDimension);

    // Name and exceeded dimension of every listed board.
    const Rows& rows() const;

private:
    void fillTable();

    std::unique_ptr<Ui_CheckMaterialStretchDialog> m_ui;
    Rows m_rows;
};
