#include "ui/dialogs/PVMessageBoxBase.h"

#include <QPropertyAnimation>

namespace
{
constexpr int kDetailsAnimationMs = 200;
constexpr int kNoHeightLimit = 16777215;
}

PVMessageBoxBase::PVMessageBoxBase(QWidget* parent, const Qt::WindowFlags& flags)
    : QDialog(parent, flags)
    , ui(new Ui::PVMessageBoxBase)
    , m_sizeAnimation(new QPropertyAnimation(this, "size", this))
{
    ui->setupUi(this);
    ui->btnDetails->setCheckable(true);
    ui->btnDetails->setChecked(true);
    m_sizeAnimation->setDuration(kDetailsAnimationMs);
    connect(ui->btnDetails, &QPushButton::clicked, this, &PVMessageBoxBase::onDetailsButtonClicked);
    connect(m_sizeAnimation, &QAbstractAnimation::finished, this, &PVMessageBoxBase::onDetailsAnimationFinished);
    connect(m_sizeAnimation, &QVariantAnimation::valueChanged, this,
            &PVMessageBoxBase::onDetailsAnimationValueChanged);
}

PVMessageBoxBase::~PVMessageBoxBase()
{
    delete ui;
}

void PVMessageBoxBase::setDetailsMessage(const QString& text)
{
    ui->teDetails->setPlainText(text);
}

void PVMessageBoxBase::setMessage(const QString& text)
{
    ui->lMessage->setText(text);
}

void PVMessageBoxBase::setMessageIcon(const QPixmap& icon)
{
    ui->lMessageIcon->setPixmap(icon);
}

void PVMessageBoxBase::addButton(QPushButton* button)
{
    ui->layoutMessageButtons->insertWidget(0, button);
}

void PVMessageBoxBase::addButtons(QList<QPushButton*> buttons)
{
    for (QPushButton* button : buttons)
        addButton(button);
}

void PVMessageBoxBase::onDetailsButtonClicked()
{
    setMinimumHeight(0);
    setMaximumHeight(kNoHeightLimit);
    m_sizeAnimation->stop();
    m_sizeAnimation->setStartValue(size());
    m_sizeAnimation->setEndValue(ui->btnDetails->isChecked() ? m_expandedSize : m_collapsedSize);
    m_sizeAnimation->start();
}

void PVMessageBoxBase::onDetailsAnimationFinished()
{
    const QSize fixed = ui->btnDetails->isChecked() ? m_expandedSize : m_collapsedSize;
    setMinimumSize(fixed);
    setMaximumSize(fixed);
}

void PVMessageBoxBase::onDetailsAnimationValueChanged(const QVariant&)
{
}

void PVMessageBoxBase::takeSizes()
{
    ui->lMessage->setFixedHeight(ui->lMessage->height());
    m_expandedSize = size();
    m_collapsedSize = QSize(m_expandedSize.width(), m_expandedSize.height() - ui->teDetails->height()
                                                        - ui->verticalLayout->contentsMargins().bottom());
    onDetailsAnimationFinished();
    m_geometryReady = true;
    if (ui->btnDetails->isChecked() && ui->teDetails->toPlainText().isEmpty())
        ui->btnDetails->click();
}

void PVMessageBoxBase::showEvent(QShowEvent* event)
{
    if (!m_geometryReady)
        takeSizes();
    onDetailsAnimationFinished();
    QDialog::showEvent(event);
}
