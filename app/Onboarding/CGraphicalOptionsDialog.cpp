#include "Onboarding/CGraphicalOptionsDialog.h"

#include "Widgets/EntryGuard.h"
#include "Utils/EditLimits.h"
#include "Widgets/NumberSpinBox.h"

#include "ui_CGraphicalOptionsDialog.h"

CGraphicalOptionsDialog::CGraphicalOptionsDialog(const CGraphicalOptions& options, QWidget* parent)
    : QDialog(parent)
    , m_options(options)
    , m_ui(std::make_unique<Ui::CGraphicalOptionsDialogForm>())
{
    m_ui->setupUi(this);
    m_distance = new NumberSpinBox(0, EditLimits::kExplosionDistance.lowest, EditLimits::kExplosionDistance.highest,
                                   m_ui->groupBoxOptions);
    m_distance->setObjectName(QStringLiteral("spinBoxExplosionDistance"));
    m_ui->rowExplosionDistance->addWidget(m_distance);
    setTabOrder(m_ui->sliderExplosionDistance, m_distance);
    setTabOrder(m_distance, m_ui->okButton);
    connect(m_ui->sliderExplosionDistance, &QSlider::valueChanged, m_distance, &NumberSpinBox::setValue);
    connect(m_distance, qOverload<double>(&QDoubleSpinBox::valueChanged), m_ui->sliderExplosionDistance,
            [this] { m_ui->sliderExplosionDistance->setValue(m_distance->count()); });
    auto* guard = new EntryGuard(this);
    guard->watch(m_distance);
    guard->guard(m_ui->okButton);
    guard->addReasonLine(this);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    m_ui->sliderExplosionDistance->setValue(static_cast<int>(options.getExplosionDistance()));
}

CGraphicalOptionsDialog::~CGraphicalOptionsDialog() = default;

bool CGraphicalOptionsDialog::areGraphicalOptionsChanged() const
{
    return getGraphicalOptions() != m_options;
}

CGraphicalOptions CGraphicalOptionsDialog::getGraphicalOptions() const
{
    CGraphicalOptions options;
    populateOptionsFromDialog(options);
    return options;
}

void CGraphicalOptionsDialog::populateOptionsFromDialog(CGraphicalOptions& options) const
{
    options.setExplosionDistance(static_cast<float>(m_ui->sliderExplosionDistance->value()));
}
