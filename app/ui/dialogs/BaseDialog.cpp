/*
 * Gives dialogs a frameless window with their own title bar, border, help and expand buttons, into
 * which a content widget or an input dialog is placed. The constructor loads the form into an
 * inner container, and the setters then fill its content area and dress it. One event filter
 * serves the container, title bar, info label and native window: it drags the window, shows the
 * info tip, draws the shadow and stops Enter keys. On show the dialog is centred unless its caller
 * placed it, and the position is given once more when the window is first exposed.
 */
#include "ui/dialogs/BaseDialog.h"

#include "ui_BaseDialog.h"

#include "ui/help/Help.h"
#include "Utils/ResourceLoader.h"
#include "ui/misc/Effects.h"
#include "ui/misc/ShadowBorderGraphicsEffect.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsColorizeEffect>
#include <QGraphicsOpacityEffect>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

namespace
{
constexpr int kAnimationMs = 150;
constexpr int kEnabledTintMs = 1000;

// Puts a new opacity effect on the widget. A widget holds one graphics effect and Qt deletes the
// one it replaces, so a second fade on the same widget ends the first.
QPropertyAnimation* createFadeAnimation(QWidget* widget, bool fadeIn, int duration)
{
    auto* effect = new QGraphicsOpacityEffect(widget);
    widget->setGraphicsEffect(effect);
    // Owned by the effect, so a dialog closed while fading takes its animation with it.
    auto* animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setStartValue(fadeIn ? 0.0 : 1.0);
    animation->setEndValue(fadeIn ? 1.0 : 0.0);
    animation->setDuration(duration);
    return animation;
}

QPoint globalPosition(const QMouseEvent* event)
{
    return event->screenPos().toPoint();
}

// The attribute matters on macOS only. It reaches just the children that exist now, so this has to
// run after the content is in place.
void clearFocusRects(QWidget* root)
{
    for (QWidget* widget : root->findChildren<QWidget*>())
        widget->setAttribute(Qt::WA_MacShowFocusRect, false);
}

// Chooses names by button role rather than by text, so they hold in any language. Accept and Yes
// become primaryButton, Reject and No cancelButton, and other roles keep their names. Without a
// button box the combos and labels are still named.
void nameDialogButtons(QInputDialog* input)
{
    for (QComboBox* combo : input->findChildren<QComboBox*>())
        combo->setAccessibleName(QStringLiteral("styledCombo"));
    for (QLabel* label : input->findChildren<QLabel*>())
        label->setAccessibleName(QStringLiteral("lineEditTagLabel"));
    auto* box = input->findChild<QDialogButtonBox*>();
    if (!box)
        return;
    for (QAbstractButton* button : box->buttons()) {
        const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
        if (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole)
            button->setAccessibleName(QStringLiteral("primaryButton"));
        else if (role == QDialogButtonBox::RejectRole || role == QDialogButtonBox::NoRole)
            button->setAccessibleName(QStringLiteral("cancelButton"));
    }
}
}

BaseDialog::BaseDialog(const QString& helpTopic, QWidget* parent, Qt::WindowFlags flags)
    : CHelpDialog(helpTopic, parent,
                  flags | Qt::FramelessWindowHint | Qt::CustomizeWindowHint | Qt::NoDropShadowWindowHint)
    , m_borderRadius(utilities::Effects::kBorderRadius)
    , m_ui(new Ui::BaseDialog)
{
    auto* layout = new QVBoxLayout(this);
    m_container = new QWidget(this);
    layout->addWidget(m_container);
    layout->setContentsMargins(0, 0, 0, 0);
    // setBorderRadius addresses the container by this object name in its stylesheet, so the two
    // must stay equal.
    m_container->setObjectName(QStringLiteral("contentWidget"));
    setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/base-dialog")));
    // The form goes into the container, not the dialog, which leaves the dialog's own layout free
    // to hold the container alone.
    m_ui->setupUi(m_container);

    m_ui->baseDialogTitleBarWidget->installEventFilter(this);
    m_ui->baseDialogContentWidget->installEventFilter(this);
    m_ui->baseDialogInfoLabel->installEventFilter(this);
    m_ui->baseDialogContentWidget->setContentsMargins(15, 15, 15, 0);

    connect(m_ui->closeBaseDialogButton, &QPushButton::clicked, this, &QDialog::close);
    connect(m_ui->expandBaseDialogButton, &QPushButton::clicked, this, &BaseDialog::toggleExpand);
    connect(m_ui->helpBaseDialogButton, &QPushButton::clicked, this, &BaseDialog::onHelpClicked);
    // The title label is gone once setCustomDialogTitleBarWidget has replaced it, hence the check.
    connect(this, &QWidget::windowTitleChanged, this, [this](const QString& title) {
        if (m_ui->baseDialogTitleBarLabel)
            m_ui->baseDialogTitleBarLabel->setText(title);
    });

    m_ui->expandBaseDialogButton->hide();
    m_ui->helpBaseDialogButton->setVisible(!m_helpTopic.isEmpty());
    m_container->installEventFilter(this);
    // Needs the form's layout, so it can only follow setupUi.
    setBorderRadius(utilities::Effects::kBorderRadius);
    if (auto* grip = findChild<QSizeGrip*>())
        grip->setFixedSize(10, 10);
}

// Frees only the struct of pointers; the widgets it names are deleted by their Qt parents.
BaseDialog::~BaseDialog()
{
    delete m_ui;
}

QWidget* BaseDialog::contentWidget() const
{
    return m_ui->baseDialogContentWidget;
}

QWidget* BaseDialog::buttonsWidgets() const
{
    return m_ui->baseDialogButtonsWidget;
}

// Meant to be called once per dialog: a widget accepts one layout, and a second one would be
// refused. The layout makes the content area the widget's parent and so its owner.
void BaseDialog::initContentWidget(QWidget* widget)
{
    auto* layout = new QVBoxLayout(contentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(widget);
}

// The content goes in first, because the styling step treats the children present at that moment.
void BaseDialog::setContentWidget(QWidget* widget, const QString& stylesheet)
{
    initContentWidget(widget);
    setupContentWidgetStyle(stylesheet);
}

void BaseDialog::setContentWidget(QInputDialog* input, const QString& stylesheet)
{
    if (!input)
        return;
    // Called for its side effect: QInputDialog builds its children and layout lazily, and asking
    // for the size hint makes it do so. Without this there would be nothing to name and no layout
    // to adjust below.
    input->sizeHint();
    nameDialogButtons(input);
    if (input->layout())
        input->layout()->setContentsMargins(0, 0, 0, 0);
    // Passes the input's result code on, so accepting or rejecting the input closes this dialog
    // with the same result.
    connect(input, &QDialog::finished, this, &QDialog::done);
    initContentWidget(input);
    setupContentWidgetStyle(stylesheet);
}

void BaseDialog::setupContentWidgetStyle(const QString& stylesheet)
{
    if (!stylesheet.isEmpty())
        utilities::ResourceLoader::loadAndApplyStylesheet(contentWidget(), stylesheet);
    contentWidget()->setFocus(Qt::OtherFocusReason);
    clearFocusRects(this);
    ShadowBorderGraphicsEffect::assignEffect(this);
}

// A radius above 0 gives a translucent, frameless window whose container leaves a margin for the
// border; 0 drops the margin, the translucency and both window hints. Changing window flags hides
// a visible window in Qt, so set the radius before showing the dialog.
void BaseDialog::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    const int margin = radius > 0 ? utilities::Effects::kBorderWidth : 0;
    m_container->setStyleSheet(QStringLiteral("\n#%1{\n    background-color: white;\n    margin: %2px;\n"
                                              "    border-radius: %3px;\n}\n")
                                       .arg(QStringLiteral("contentWidget"))
                                       .arg(margin)
                                       .arg(radius));
    m_ui->verticalLayout->setContentsMargins(margin, margin, margin, margin);
    const bool rounded = radius > 0;
    setAttribute(Qt::WA_TranslucentBackground, rounded);
    setWindowFlag(Qt::NoDropShadowWindowHint, rounded);
    setWindowFlag(Qt::FramelessWindowHint, rounded);
}

// The constructor hides the button, so a dialog that can be expanded has to ask for it.
void BaseDialog::showExpandButton(bool show)
{
    m_ui->expandBaseDialogButton->setVisible(show);
}

void BaseDialog::setHelpVisible(bool visible)
{
    m_ui->helpBaseDialogButton->setVisible(visible);
}

void BaseDialog::setSizeGripVisible(bool visible)
{
    m_ui->sizeGrip->setVisible(visible);
}

// The text is stored as the label's tooltip, which showInfoToolTip also brings up on a click.
void BaseDialog::setInfoMessage(QStyle::StandardPixmap icon, const QString& text)
{
    m_ui->baseDialogInfoLabel->setPixmap(style()->standardPixmap(icon));
    m_ui->baseDialogInfoLabel->setToolTip(text);
    m_ui->baseDialogInfoLabel->show();
}

void BaseDialog::setRichTitle(const QString& html)
{
    // Must come before the label is set: the change of window title also writes the plain text
    // into the label, and the rich text then replaces it. In the other order the formatting would
    // be lost. A later setWindowTitle brings plain text back.
    setWindowTitle(QTextDocumentFragment::fromHtml(html).toPlainText());
    if (m_ui->baseDialogTitleBarLabel)
        m_ui->baseDialogTitleBarLabel->setText(html);
}

// The first call puts the widget in the title label's place and deletes the label. A later call
// finds no label and inserts at the front, next to the widget set before.
void BaseDialog::setCustomDialogTitleBarWidget(QWidget* widget, const QString& stylesheet)
{
    contentWidget()->setContentsMargins(15, 0, 15, 0);
    QHBoxLayout* titleLayout = m_ui->horizontalLayout_2;
    if (m_ui->baseDialogTitleBarLabel) {
        const int index = titleLayout->indexOf(m_ui->baseDialogTitleBarLabel);
        delete titleLayout->takeAt(index);
        delete m_ui->baseDialogTitleBarLabel;
        // The null tells the title handler, setRichTitle and later calls here that the label is
        // gone.
        m_ui->baseDialogTitleBarLabel = nullptr;
        titleLayout->insertWidget(index, widget);
    } else {
        titleLayout->insertWidget(0, widget);
    }
    if (!stylesheet.isEmpty())
        utilities::ResourceLoader::loadAndApplyStylesheet(m_ui->baseDialogTitleBarWidget, stylesheet);
}

// Changes the topic only. The help button was shown or hidden by the constructor's topic, so a
// dialog created without one also needs setHelpVisible.
void BaseDialog::setHelpUrl(const QString& topic)
{
    m_helpTopic = topic;
}

// Returns an index into the screen list, 0 without a parent or with a single screen. It is -1 if
// the parent's screen is not in the list, which availableScreenArea answers with the primary
// screen.
int BaseDialog::screenNumber() const
{
    if (parentWidget() && QGuiApplication::screens().size() > 1)
        return QGuiApplication::screens().indexOf(parentWidget()->screen());
    return 0;
}

QRect BaseDialog::availableScreenArea() const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    const int number = screenNumber();
    QScreen* screen = number >= 0 && number < screens.size() ? screens.at(number) : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// A null m_normalGeometry means the dialog is not expanded. The first call stores the present
// geometry and fills the screen's available area; the next restores it and sets it back to null.
// The signal comes after the geometry is set, so receivers see the new size.
void BaseDialog::toggleExpand()
{
    const QRect avail = availableScreenArea();
    if (!m_normalGeometry.isNull()) {
        setGeometry(m_normalGeometry);
        m_normalGeometry = QRect();
        emit expanded(false);
        return;
    }
    m_normalGeometry = geometry();
    setGeometry(avail);
    emit expanded(true);
}

// Only computes the place; the size stays as it is and the caller does the moving.
QRect BaseDialog::findCenterOnParentScreenGeometry() const
{
    QRect result = geometry();
    result.moveCenter(availableScreenArea().center());
    return result;
}

// Takes the page's base size as the wanted content size and grows or shrinks the dialog around its
// centre. For a page of 500 by 300 in a content area of 400 by 260 the difference is 100 by 40, so
// each side moves out by 50 and top and bottom by 20.
void BaseDialog::resizeToContent(QWidget* page, bool withoutFade)
{
    const QSize difference = page->baseSize() - contentWidget()->size();
    const int dx = difference.width() / 2;
    const int dy = difference.height() / 2;
    const QRect end = geometry().adjusted(-dx, -dy, dx, dy);

    auto* resize = new QPropertyAnimation(this, "geometry");
    resize->setDuration(kAnimationMs);
    resize->setStartValue(geometry());
    resize->setEndValue(end);

    auto* group = new QParallelAnimationGroup(this);
    // The group runs both animations at once and takes ownership of the fade when it is added.
    if (!withoutFade)
        group->addAnimation(createFadeAnimation(contentWidget(), false, kAnimationMs));
    group->addAnimation(resize);
    // The page may be deleted while the animation runs.
    QPointer<QWidget> guardedPage(page);
    connect(group, &QAbstractAnimation::finished, this, [this, guardedPage, withoutFade] {
        emit resizedToContent();
        // Replaces the faded-out effect, which would otherwise leave the content invisible.
        if (!withoutFade)
            createFadeAnimation(contentWidget(), true, kAnimationMs)->start(QAbstractAnimation::DeleteWhenStopped);
        if (guardedPage)
            guardedPage->setBaseSize(contentWidget()->size());
    });
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// Blocks until the box is closed, then deletes it. The callback runs only when the button is
// clicked, not when the box is closed from the title bar.
void BaseDialog::execMessageBox(const QString& message, const QString& title, QWidget* parent,
                                const std::optional<QString>& buttonText,
                                const std::optional<std::function<void()>>& callback)
{
    auto* dialog = new BaseDialog(QString(), parent);
    auto* content = new QWidget(dialog);
    auto* layout = new QVBoxLayout(content);
    auto* label = new QLabel(content);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setOpenExternalLinks(true);
    label->setText(message);

    auto* button = new QPushButton(buttonText.value_or(QStringLiteral("Ok")), content);
    button->setAccessibleName(QStringLiteral("primaryButton"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    // Stretches of 1, 2 and 1 give the button about half of the row.
    row->addWidget(button, 2);
    row->addStretch(1);
    connect(button, &QPushButton::clicked, dialog, [dialog, callback] {
        // Both an absent callback and an empty function are skipped. The callback runs while the
        // box is still open.
        if (callback && *callback)
            (*callback)();
        dialog->accept();
    });

    layout->addWidget(label, 2);
    layout->addStretch(2);
    layout->addLayout(row, 1);
    dialog->initContentWidget(content);
    dialog->setupContentWidgetStyle(QString());
    dialog->setWindowTitle(title);
    dialog->exec();
    delete dialog;
}

// Drags the window by the distance since the last event: from 100,100 to 110,105 the frame moves
// by 10,5, and the new point becomes the origin. The caller must pass mouse events only, because
// of the cast.
bool BaseDialog::filterTitleBarMouse(QEvent* event)
{
    const QPoint global = globalPosition(static_cast<QMouseEvent*>(event));
    // A null point means that no drag is under way. A move without a press then starts at its own
    // position, so the window does not jump.
    if (m_dragOrigin.isNull())
        m_dragOrigin = global;
    switch (event->type()) {
    case QEvent::MouseMove:
        move(frameGeometry().topLeft() + (global - m_dragOrigin));
        m_dragOrigin = global;
        return true;
    case QEvent::MouseButtonRelease:
        m_dragOrigin = QPoint();
        return true;
    case QEvent::MouseButtonPress:
        m_dragOrigin = global;
        return true;
    default:
        return false;
    }
}

bool BaseDialog::showInfoToolTip(QEvent* event)
{
    QLabel* info = m_ui->baseDialogInfoLabel;
    if (info->toolTip().isEmpty())
        return false;
    // An empty text makes Qt hide the tip now on screen, before the new one is shown at the click.
    if (QToolTip::isVisible())
        QToolTip::showText(QPoint(0, 0), QString());
    QToolTip::showText(globalPosition(static_cast<QMouseEvent*>(event)), info->toolTip(), info);
    return true;
}

bool BaseDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // This filter on the native window is installed by event() for each show and removed in
    // keepPlace. Expose events are also sent when a window gets covered, hence the isExposed test.
    if (watched == windowHandle() && type == QEvent::Expose && windowHandle()->isExposed())
        keepPlace();
    // The event is not consumed here, so the container still paints itself afterwards.
    if (watched == m_container && type == QEvent::Paint && m_borderRadius > 0)
        utilities::Effects::dropShadow(m_container, utilities::Effects::kBorderWidth,
                                       utilities::Effects::kBorderColor, Qt::white, m_borderRadius, Qt::transparent);
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                       || type == QEvent::MouseMove || type == QEvent::MouseButtonDblClick;
    if (watched == m_ui->baseDialogTitleBarWidget && mouse && filterTitleBarMouse(event))
        return true;
    if (watched == m_ui->baseDialogInfoLabel && type == QEvent::MouseButtonRelease && showInfoToolTip(event))
        return true;
    // A key that the focused widget leaves unhandled travels up through the container. Stopping
    // Return and Enter here keeps them from QDialog, which would click the default button.
    if (watched == m_container && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void BaseDialog::showEvent(QShowEvent* event)
{
    // Read before the base call, since QDialog positions an unplaced dialog itself and changes
    // this attribute while doing so.
    const bool placedByCaller = testAttribute(Qt::WA_Moved);
    QDialog::showEvent(event);
    // A place of its own, which the window manager keeps, rather than one the manager picks.
    if (!event->spontaneous() && !placedByCaller && windowType() != Qt::Popup)
        move(findCenterOnParentScreenGeometry().topLeft());
}

bool BaseDialog::event(QEvent* event)
{
    // A pop-up is placed by its caller, often after it was first shown, and no window manager
    // frames it: it keeps whatever place it is given.
    const bool shown = event->type() == QEvent::Show && !event->spontaneous() && windowType() != Qt::Popup;
    const bool handled = CHelpDialog::event(event);
    // Whoever placed the dialog (a subclass's showEvent too) has placed it by now. When a window
    // manager frames the window, the toolkit may take the frame's inner offset for the window's
    // place, and every pop-up of the dialog (a combo's list) would open there: the place is
    // given again once the window is on screen.
    if (shown && windowHandle()) {
        // Taken after the base call, which delivers showEvent and with it the centring.
        m_placeToKeep = pos();
        windowHandle()->installEventFilter(this);
    }
    return handled;
}

// Runs once per show. The filter goes first and the stored place is cleared last, so later expose
// events do not undo a move made by the user.
void BaseDialog::keepPlace()
{
    windowHandle()->removeEventFilter(this);
    if (m_placeToKeep && pos() != *m_placeToKeep)
        move(*m_placeToKeep);
    m_placeToKeep.reset();
}

void BaseDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        auto* tint = new QGraphicsColorizeEffect(this);
        tint->setColor(Qt::gray);
        // Replaces whatever effect the content area holds, including one left by a fade.
        contentWidget()->setGraphicsEffect(tint);
        // Owned by the tint, so a dialog gone before the tint settles takes its animation along.
        auto* animation = new QPropertyAnimation(tint, "strength", tint);
        animation->setDuration(kEnabledTintMs);
        animation->setStartValue(isEnabled() ? 0.0 : 1.0);
        animation->setEndValue(isEnabled() ? 1.0 : 0.0);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    QWidget::changeEvent(event);
}

void BaseDialog::onHelpClicked()
{
    Help::showHelp(m_helpTopic);
}
