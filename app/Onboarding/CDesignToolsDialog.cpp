#include "Onboarding/CDesignToolsDialog.h"

#include "ui_CDesignToolsDialog.h"

#include <QPalette>

CDesignToolsDialog::CDesignToolsDialog(QWidget* parent)
    : CHelpDialog(QStringLiteral("about.html"), parent)
    , m_ui(std::make_unique<Ui::CDesignToolsDialogClass>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWhatsThis(tr("Keyboard and mouse combinations in Plankvane 3D!"));
    QPalette palette = m_ui->textEditDesignTools->palette();
    palette.setBrush(QPalette::Active, QPalette::Base, palette.color(QPalette::Disabled, QPalette::Base));
    m_ui->textEditDesignTools->setPalette(palette);
    QFont font = m_ui->textEditDesignTools->font();
    font.setPointSize(12);
    m_ui->textEditDesignTools->setFont(font);
    fillText();
    connect(m_ui->btnDesignToolsOK, &QPushButton::clicked, this, &QWidget::close);
}

CDesignToolsDialog::~CDesignToolsDialog() = default;

// The entries of one kind of control keep to single lines; the others stand apart.
void CDesignToolsDialog::fillText()
{
    const QString line = QStringLiteral("\n");
    const QString gap = QStringLiteral("\n\n");
    const QString text =
        tr("M - Pressing the key M on your keyboard opens and closes a magnifying area near on the screen near your "
           "cursor.")
        + line
        + tr("R - Pressing the key R  on your keyboard displays a green dot on the selected object on your screen. "
             "Dragging that dot will rotate the objects.")
        + line
        + tr("T - Show measurement tape in the tool bar's Measure menu turns the tape on and off.  Hold the T key on "
             "your keyboard, place your cursor on the first point of the line to measure and click the left mouse "
             "button.  Release the key, move and click the second point of the line to measure.  A red dimension "
             "line appears.  Selecting the line turns it green.  Clicking it deletes it.  This measure line is not "
             "dynamic.  It measures the distance between two points on the screen.")
        + gap + tr("Right mouse button on blue dot - opens location form.") + gap
        + tr("Shift Blue dot - moves object.") + gap + tr("Right mouse button on red dot - opens resize form.") + gap
        + tr("Shift Red Dot - resizes object by dragging, snapping to next object in resize direction.") + gap
        + tr("Control mouse over area - enlarges content of the moused over area.") + gap
        + tr("Shift left mouse button - moves content of image area with the cursor movement.") + line
        + tr("Shift left mouse button - rotate selected object.");
    m_ui->textEditDesignTools->setPlainText(text);
}
