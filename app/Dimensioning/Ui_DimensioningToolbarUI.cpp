#include "Dimensioning/Ui_DimensioningToolbarUI.h"

#include "Utils/ResourceLoader.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace {

constexpr int kIconSize = 20;
constexpr int kSpacerRow = 19;

QPushButton* addButton(QWidget* form, QGridLayout* grid, int row, const char* name, const QString& icon,
                       bool checkable)
{
    auto* button = new QPushButton(form);
    button->setObjectName(QLatin1String(name));
    // Every view has a toolbar; its icons are read once.
    button->setIcon(utilities::ResourceLoader::loadAsIcon(icon));
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setCheckable(checkable);
    grid->addWidget(button, row, 0, 1, 1);
    return button;
}

} // namespace

void Ui_DimensioningToolbarUI::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("DimensioningToolbarUI"));
    form->resize(94, 514);
    form->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    form->setMinimumSize(0, 0);
    form->setMaximumSize(16777215, 16777215);
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    const QString icons = QStringLiteral(":/icons/dimensioning/");
    const QString pictures = QStringLiteral(":/PV_V21/Resources/");
    pushButtonSelect = addButton(form, gridLayout, 0, "pushButtonSelect", icons + "select", true);
    pushButtonSize = addButton(form, gridLayout, 1, "pushButtonSize", icons + "size", true);
    pushButtonLocation = addButton(form, gridLayout, 2, "pushButtonLocation", icons + "location", true);
    pushButtonHorizontal = addButton(form, gridLayout, 3, "pushButtonHorizontal", pictures + "dim_horizontal.png", true);
    pushButtonVertical = addButton(form, gridLayout, 4, "pushButtonVertical", pictures + "dim_vertical.png", true);
    pushButtonHVDimension =
        addButton(form, gridLayout, 5, "pushButtonHVDimension", pictures + "dim_point_to_point.png", true);
    pushButtonAngle = addButton(form, gridLayout, 7, "pushButtonAngle", pictures + "smart_dimension.png", true);
    pushButtonDeleteDim = addButton(form, gridLayout, 8, "pushButtonDeleteDim", icons + "delete", true);
    pushButtonProperties = addButton(form, gridLayout, 9, "pushButtonProperties", icons + "properties", false);
    pushButtonWireframe = addButton(form, gridLayout, 10, "pushButtonWireframe", icons + "wireframe-off", true);
    QIcon wireframe = pushButtonWireframe->icon();
    wireframe.addFile(icons + "wireframe-on", QSize(), QIcon::Normal, QIcon::On);
    pushButtonWireframe->setIcon(wireframe);
    pushButtonPrint = addButton(form, gridLayout, 11, "pushButtonPrint", icons + "print", false);
    pushButtonSave = addButton(form, gridLayout, 13, "pushButtonSave", icons + "save", false);
    pushButtonSaveAs = addButton(form, gridLayout, 14, "pushButtonSaveAs", icons + "save-as", false);
    pushButtonOK = addButton(form, gridLayout, 15, "pushButtonOK", icons + "ok", false);
    pushButtonCancel = addButton(form, gridLayout, 16, "pushButtonCancel", icons + "cancel", false);
    verticalSpacer = new QSpacerItem(20, 157, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(verticalSpacer, kSpacerRow, 0, 1, 1);
    retranslateUi(form);
}

void Ui_DimensioningToolbarUI::retranslateUi(QWidget* form)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DimensioningToolbarUI", text); };
    form->setWindowTitle(tr("Form"));
    pushButtonSelect->setToolTip(tr("Select"));
    pushButtonSize->setToolTip(tr("Size"));
    pushButtonLocation->setToolTip(tr("Location"));
    pushButtonHorizontal->setToolTip(tr("Horizontal Size"));
    pushButtonVertical->setToolTip(tr("Vertical Size"));
    pushButtonHVDimension->setToolTip(tr("Location Projections"));
    pushButtonAngle->setToolTip(tr("Angle Dimension"));
    pushButtonDeleteDim->setToolTip(tr("Delete Dimension Line"));
    pushButtonProperties->setToolTip(tr("Settings"));
    pushButtonWireframe->setToolTip(tr("Wireframe"));
    pushButtonPrint->setToolTip(tr("Print"));
    pushButtonSave->setToolTip(tr("Save"));
    pushButtonSaveAs->setToolTip(tr("Save As"));
    pushButtonOK->setToolTip(tr("Ok"));
    pushButtonCancel->setToolTip(tr("Cancel"));
}
