#include "Onboarding/CGraphicalOptionsDialog.h"

#include "ui_CGraphicalOptionsDialog.h"

CGraphicalOptionsDialog::CGraphicalOptionsDialog(const CGraphicalOptions& options, QWidget* parent)
    : QDialog(parent)
    , m_options(options)
    , m_ui(std::make_unique<Ui::CGraphicalOptionsDialogForm>())
{
    m_ui->setupUi(this);
    connect(m_ui->sliderExplosionDistance, &QSlider::valueChanged, m_ui->spinBoxExplosionDistance,
            &QSpinBox::setValue);
    connect(m_ui->spinBoxExplosionDistance, qOverload<int>(&QSpinBox::valueChanged), m_ui->sliderExplosionDistance,
            &QSlider::setValue);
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
