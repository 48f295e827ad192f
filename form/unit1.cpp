#include "form/unit1.h"

#include <QTimer>

#include "form/brickwork_panel.h"
#include "form/foundation_panel.h"
#include "form/look.h"
#include "form/lumber_panel.h"
#include "form/mortar_panel.h"
#include "ui_unit1.h"

namespace kladomer {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    registerStartScreenFonts();
    useDesignFontByDefault();
    ui->setupUi(this);
    applyLook(this);
    // The glyph's double-size drawing, for screens of device pixel ratio 2.
    QIcon glyph = ui->SpeedButton1->icon();
    glyph.addFile(QStringLiteral(":/info@2x.png"));
    ui->SpeedButton1->setIcon(glyph);
    scrollContentWhenSmaller();
    // The restored bounds; the window opens maximised over them.
    placeRestoredBounds();
    wireShell();
    wireKeyboard();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::wireShell() {
    ui->RadioButton4->onClick = [this] { panel(mortar_).RadioButton4Click(); };
    ui->RadioButton1->onClick = [this] { panel(brickwork_).RadioButton1Click(); };
    ui->RadioButton3->onClick = [this] { panel(foundation_).RadioButton3Click(); };
    ui->RadioButton2->onClick = [this] { panel(lumber_).RadioButton2Click(); };
    ui->SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    ui->Panel5->onClick = [this] { Panel5Click(); };
    ui->Image2->onClick = [this] { Image2Click(); };
}

// A panel comes into being hidden, placed for the window's current size and
// stacked under the about panel, which covers whatever is shown.
template <class P>
P& TForm1::panel(P*& slot) {
    if (slot == nullptr) {
        registerPanelFonts();
        slot = new P(*this, ui->centralwidget);
        placePanel(slot, frameGeometry().width(), frameGeometry().height());
        slot->stackUnder(ui->Panel5);
    }
    return *slot;
}

QList<QWidget*> TForm1::calculatorPanels() const {
    QList<QWidget*> panels;
    for (QWidget* panel :
         std::initializer_list<QWidget*>{mortar_, brickwork_, foundation_, lumber_}) {
        if (panel != nullptr) panels.append(panel);
    }
    return panels;
}

void TForm1::FormCreate() { setWindowState(windowState() | Qt::WindowMaximized); }

void TForm1::Vybor() {
    ui->RadioButton1->hide();
    ui->RadioButton2->hide();
    ui->RadioButton3->hide();
    ui->RadioButton4->hide();
    ui->Memo1->hide();
    if (brickwork_ != nullptr) brickwork_->hideLotLines();
}

void TForm1::BitBtn2Click() {
    for (QWidget* panel : calculatorPanels()) panel->hide();
    ui->Panel5->hide();
    ui->RadioButton1->show();
    ui->RadioButton2->show();
    ui->RadioButton3->show();
    ui->RadioButton4->show();
    ui->Memo1->show();
    ui->RadioButton1->uncheck();
    ui->RadioButton2->uncheck();
    ui->RadioButton3->uncheck();
    ui->RadioButton4->uncheck();
}

void TForm1::SpeedButton1Click() {
    registerPanelFonts();
    ui->Panel5->show();
}

// Once the first frame is on the screen, the panels' fonts are made ready while
// the user reads it, so that a first opening does not wait for them.
void TForm1::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!firstFramePainted_) {
        firstFramePainted_ = true;
        QTimer::singleShot(0, this, [] { preparePanelFonts(); });
    }
}

void TForm1::Panel5Click() { ui->Panel5->hide(); }

void TForm1::BitBtn12Click() {
    ui->Image2->show();
    panel(foundation_).hide();
}

void TForm1::Image2Click() {
    ui->Image2->hide();
    panel(foundation_).show();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

}  // namespace kladomer
