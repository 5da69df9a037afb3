/*
 * Shows a render in progress and then its picture, which can be printed or saved. An inner stack
 * holds the two views: prepare() selects the progress view and drops the old picture, and
 * displayRenderedImage() selects the result view and enables the buttons. Between the two, the
 * progress slots move the bar and abortRendering() passes on the wish to stop. Printing and saving
 * both work from the one pixmap kept here, so they need a finished render. The folder of the last
 * successful save is remembered in the application's settings.
 */
#include "ui/photorender/PhotoRenderProgressPage.h"

#include "FileReplacement.h"
#include "Utils/ResourceLoader.h"
#include "commands/IUserPrompt.h"
#include "ui/misc/ImageViewerWidget.h"
#include "Utils/WriteAccess.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The group and the key are shared by the reading and the writing function below. Changing either
// string loses the folder users have stored.
constexpr const char* kSettingsGroup = "PhotoRenderProgressPage";
constexpr const char* kLastSaveDirectory = "last-save-directory";

QPushButton* makeButton(const QString& text, const char* objectName, const char* accessibleName, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(QLatin1String(accessibleName));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    button->setAutoDefault(false);
    return button;
}

QString lastSaveDirectory()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    // With nothing stored yet, the first standard pictures folder is used, or an empty string when
    // the platform reports none.
    return settings.value(QLatin1String(kLastSaveDirectory), pictures.isEmpty() ? QString() : pictures.first())
        .toString();
}

void rememberSaveDirectory(const QString& fileName)
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    // Only the folder is kept: after saving "/pictures/oak.png" the stored value is "/pictures".
    settings.setValue(QLatin1String(kLastSaveDirectory), QFileInfo(fileName).absolutePath());
    settings.sync();
}

const char* formatOf(const QString& fileName)
{
    // The picture is written to a device, which has no file name to take the format from, so the
    // format is named here. Case does not matter: "oak.JPG" gives JPEG. Any suffix other than the
    // two JPEG ones gives PNG.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? "JPEG" : "PNG";
}

} // namespace

PhotoRenderProgressPage::PhotoRenderProgressPage(QWidget* parent, IUserPrompt& prompt) : QWidget(parent), m_prompt(prompt)
{
    buildForm();
    setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/photorender/progressPage")));
    connect(m_abortRenderButton, &QPushButton::clicked, this, &PhotoRenderProgressPage::abortRendering);
    connect(m_adjustRenderButton, &QPushButton::clicked, this, &PhotoRenderProgressPage::adjustSettingsClicked);
    connect(m_printButton, &QPushButton::clicked, this, &PhotoRenderProgressPage::printImage);
    connect(m_saveButton, &QPushButton::clicked, this, &PhotoRenderProgressPage::saveImage);
}

void PhotoRenderProgressPage::buildForm()
{
    setObjectName(QStringLiteral("PhotoRenderProgressPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_stackedWidget = new QStackedWidget(this);
    m_stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // The order sets the indices: prepare() selects 0 for the progress view and
    // displayRenderedImage() selects 1 for the result.
    m_stackedWidget->addWidget(buildProgressPart());
    m_stackedWidget->addWidget(buildResultPart());
    m_stackedWidget->setCurrentIndex(0);
    column->addWidget(m_stackedWidget, 1);

    m_adjustRenderButton = makeButton(tr("< Adjust Render"), "adjustRenderButton", "secondaryButton", this);
    m_printButton = makeButton(tr("Print"), "printButton", "secondaryButton", this);
    m_saveButton = makeButton(tr("Save"), "saveButton", "primaryButton", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_adjustRenderButton);
    buttons->addStretch(1);
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_saveButton);
    column->addLayout(buttons);
}

QWidget* PhotoRenderProgressPage::buildProgressPart()
{
    // Created without a parent, because addWidget() on the stacked widget in buildForm() takes
    // ownership of it.
    auto* part = new QWidget;
    part->setObjectName(QStringLiteral("progressPageWidget"));
    m_renderingLabel = new QLabel(tr("Rendering..."), part);
    m_renderingLabel->setObjectName(QStringLiteral("renderingLabel"));
    m_renderProgressBar = new QProgressBar(part);
    m_renderProgressBar->setObjectName(QStringLiteral("renderProgressBar"));
    m_renderProgressBar->setTextVisible(false);
    m_renderProgressBar->setAccessibleName(QStringLiteral("styledProgress"));
    auto* estimatedTimeLabel = new QLabel(part);
    estimatedTimeLabel->setObjectName(QStringLiteral("estimatedTimeLabel"));
    m_abortRenderButton = makeButton(tr("Abort Render"), "abortRenderButton", "linkLikeButton", part);
    auto* row = new QHBoxLayout;
    row->addWidget(estimatedTimeLabel, 1);
    row->addWidget(m_abortRenderButton);
    auto* group = new QVBoxLayout;
    group->addWidget(m_renderingLabel);
    group->addWidget(m_renderProgressBar);
    group->addLayout(row);
    auto* centred = new QVBoxLayout(part);
    centred->addStretch(1);
    auto* middle = new QHBoxLayout;
    // The stretches of 1, 2 and 1 give the group about half the width, so roughly 400 of 800
    // pixels, with equal space on both sides. The column does the same above and below it.
    middle->addStretch(1);
    middle->addLayout(group, 2);
    middle->addStretch(1);
    centred->addLayout(middle);
    centred->addStretch(1);
    return part;
}

QWidget* PhotoRenderProgressPage::buildResultPart()
{
    auto* part = new QWidget;
    part->setObjectName(QStringLiteral("resultsPageWidget"));
    auto* imageWidget = new QWidget(part);
    imageWidget->setObjectName(QStringLiteral("renderImageWidget"));
    m_renderResultsLabel = new ImageViewerWidget(imageWidget);
    m_renderResultsLabel->setObjectName(QStringLiteral("renderResultsLabel"));
    m_renderResultsLabel->setFrameShape(QFrame::NoFrame);
    m_renderingTimeLabel = new QLabel(imageWidget);
    m_renderingTimeLabel->setObjectName(QStringLiteral("renderingTimeLabel"));
    m_renderingTimeLabel->setAlignment(Qt::AlignCenter);
    auto* imageColumn = new QVBoxLayout(imageWidget);
    imageColumn->addWidget(m_renderResultsLabel, 1);
    imageColumn->addWidget(m_renderingTimeLabel);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(imageWidget);
    return part;
}

void PhotoRenderProgressPage::prepare()
{
    // A range of 0 to 0 makes the bar show a busy state until the renderer reports a real range.
    // The abort button is reset as well, because an earlier abort leaves it disabled with another
    // text.
    m_renderProgressBar->setRange(0, 0);
    m_abortRenderButton->setText(tr("Abort Render"));
    m_abortRenderButton->setEnabled(true);
    m_renderingLabel->setText(tr("Rendering..."));
    m_stackedWidget->setCurrentIndex(0);
    showBottomButtons(false);
    // The viewer and the member are cleared together, so the picture of an earlier render is
    // neither shown nor kept in memory during the next one.
    m_pixmap = QPixmap();
    m_renderResultsLabel->setPixmap(m_pixmap);
}

void PhotoRenderProgressPage::showEvent(QShowEvent* event)
{
    // Switching the dialog's stack to this page is enough to reset it. The dialog calls prepare()
    // itself only when the page is already the current one.
    prepare();
    QWidget::showEvent(event);
}

void PhotoRenderProgressPage::onProgressValueChanged(int value)
{
    // QProgressBar ignores a value outside its range unless that range is 0 to 0, so the range
    // should be reported before the values.
    m_renderProgressBar->setValue(value);
}

void PhotoRenderProgressPage::onProgressRangeChanged(int minimum, int maximum)
{
    m_renderProgressBar->setMinimum(minimum);
    m_renderProgressBar->setMaximum(maximum);
}

// Serves both the abort button and a close of the dialog during a render. It only asks for the
// stop: the bar turns busy again, and the page stays as it is until the dialog hears of the
// cancel. The disabled button keeps a second click from asking again.
void PhotoRenderProgressPage::abortRendering()
{
    m_renderProgressBar->setRange(0, 0);
    m_renderingLabel->setText(tr("Rendering stopped."));
    m_abortRenderButton->setText(tr("Aborting..."));
    m_abortRenderButton->setEnabled(false);
    // Comes last, so that the page already shows the aborting state if a receiver answers within
    // the call.
    emit renderAbortRequested();
}

void PhotoRenderProgressPage::displayRenderedImage(const QPixmap& pixmap)
{
    m_pixmap = pixmap;
    m_renderResultsLabel->setPixmap(pixmap);
    QScrollBar* bar = m_renderResultsLabel->verticalScrollBar();
    // Scrolls to the vertical middle of the picture: a scroll range of 0 to 300 gives 150.
    bar->setValue((bar->minimum() + bar->maximum()) / 2);
    m_stackedWidget->setCurrentIndex(1);
    showBottomButtons(true);
}

void PhotoRenderProgressPage::setRenderingTime(const QString& text)
{
    m_renderingTimeLabel->setText(text);
}

// The adjust button disappears while a render runs, whereas Print and Save stay visible but
// disabled, as there is no picture for them yet.
void PhotoRenderProgressPage::showBottomButtons(bool show)
{
    m_adjustRenderButton->setVisible(show);
    m_printButton->setEnabled(show);
    m_saveButton->setEnabled(show);
}

// The viewport is shrunk to the picture's proportions and the window is set to the picture's own
// pixels, so drawing at 0, 0 fills the viewport without distortion. A 1280x1080 picture on a
// 4800x6400 page is limited by the width, at a factor of 3.75, and becomes 4800x4050 at the top
// left.
void PhotoRenderProgressPage::printTo(QPrinter& printer) const
{
    QPainter painter(&printer);
    QRect viewport = painter.viewport();
    const QSize size = m_pixmap.size().scaled(viewport.size(), Qt::KeepAspectRatio);
    painter.setViewport(viewport.x(), viewport.y(), size.width(), size.height());
    painter.setWindow(m_pixmap.rect());
    painter.drawPixmap(0, 0, m_pixmap);
}

void PhotoRenderProgressPage::printImage()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, true);
    dialog.setWindowTitle(tr("Print Document"));
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer);
}

QString PhotoRenderProgressPage::imageFileName(const QString& chosen)
{
    // A foreign suffix is kept and extended rather than replaced: "oak.bmp" becomes "oak.bmp.png",
    // while "oak.PNG" stays as chosen. The result agrees with what formatOf() picks for it.
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return chosen;
    return chosen + QStringLiteral(".png");
}

bool PhotoRenderProgressPage::writeImage(const QString& fileName)
{
    QString reason;
    // The encoder writes to the device it is handed and does not open the file itself. Its result
    // is returned, so a failed encoding can be told from a good one. 100 is the top of the quality
    // scale.
    const bool written = FileReplacement::writeWith(
        fileName, [&](QIODevice& file) { return m_pixmap.save(&file, formatOf(fileName), 100); }, reason);
    if (!written) {
        m_prompt.warn(tr("Save File"), tr("The picture could not be written to %1.").arg(QDir::toNativeSeparators(fileName))
                                           + QLatin1Char('\n') + WriteAccess::failureText(fileName, reason));
        return false;
    }
    // Reached only after a successful write, so a folder that could not be written to is not
    // proposed next time.
    rememberSaveDirectory(fileName);
    return true;
}

void PhotoRenderProgressPage::saveImage()
{
    const QString proposal = lastSaveDirectory() + QDir::separator() + QStringLiteral("renderedImage.png");
    const QString chosen =
        m_prompt.saveFileName(tr("Save File"), proposal, tr("PNG image (*.png);;JPEG image (*.jpg *.jpeg)"));
    // An empty name means the file dialog was cancelled, and nothing is written or remembered.
    if (chosen.isEmpty())
        return;
    writeImage(imageFileName(chosen));
}
