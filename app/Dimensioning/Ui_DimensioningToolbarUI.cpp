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

QPushButton* addButton(QWidget* form, QGridLayout* grid, int row, const char* name, const char* icon, bool checkable)
{
    auto* button = new QPushButton(form);
    button->setObjectName(QLatin1String(name));
    // Every view has a toolbar; its icons are read once.
    button->setIcon(utilities::ResourceLoader::loadAsIcon(QString::fromLatin1(icon)));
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
    pushButtonSelect = addButton(form, gridLayout, 0, "pushButtonSelect", ":/icons/dimensioning/select.svg", true);
    pushButtonSize = addButton(form, gridLayout, 1, "pushButtonSize", ":/icons/dimensioning/size.svg", true);
    pushButtonLocation =
        addButton(form, gridLayout, 2, "pushButtonLocation", ":/icons/dimensioning/location.svg", true);
    pushButtonHorizontal =
        addButton(form, gridLayout, 3, "pushButtonHorizontal", ":/PV_V21/Resources/dim_horizontal.png", true);
    pushButtonVertical =
        addButton(form, gridLayout, 4, "pushButtonVertical", ":/PV_V21/Resources/dim_vertical.png", true);
    pushButtonHVDimension =
        addButton(form, gridLayout, 5, "pushButtonHVDimension", ":/PV_V21/Resources/dim_point_to_point.png", true);
    pushButtonAngle = addButton(form, gridLayout, 7, "pushButtonAngle", ":/PV_V21/Resources/smart_dimension.png", true);
    pushButtonDeleteDim =
        addButton(form, gridLayout, 8, "pushButtonDeleteDim", ":/icons/dimensioning/delete.svg", true);
    pushButtonProperties =
        addButton(form, gridLayout, 9, "pushButtonProperties", ":/icons/dimensioning/properties.svg", false);
    pushButtonWireframe =
        addButton(form, gridLayout, 10, "pushButtonWireframe", ":/icons/dimensioning/wireframe-off.svg", true);
    QIcon wireframe = pushButtonWireframe->icon();
    wireframe.addFile(QStringLiteral(":/icons/dimensioning/wireframe-on.svg"), QSize(), QIcon::Normal, QIcon::On);
    pushButtonWireframe->setIcon(wireframe);
    pushButtonPrint = addButton(form, gridLayout, 11, "pushButtonPrint", ":/icons/dimensioning/print.svg", false);
    pushButtonSave = addButton(form, gridLayout, 13, "pushButtonSave", ":/icons/dimensioning/save.svg", false);
    pushButtonSaveAs = addButton(form, gridLayout, 14, "pushButtonSaveAs", ":/icons/dimensioning/save-as.svg", false);
    pushButtonOK = addButton(form, gridLayout, 15, "pushButtonOK", ":/icons/dimensioning/ok.svg", false);
    pushButtonCancel = addButton(form, gridLayout, 16, "pushButtonCancel", ":/icons/dimensioning/cancel.svg", false);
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
