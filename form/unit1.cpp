#include "form/unit1.h"

#include "form/look.h"
#include "ui_unit1.h"

namespace kladomer {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    registerBundledFonts();
    ui->setupUi(this);
    applyLook(this);
    // The glyph's double-size drawing, for screens of device pixel ratio 2.
    QIcon glyph = ui->SpeedButton1->icon();
    glyph.addFile(QStringLiteral(":/info@2x.png"));
    ui->SpeedButton1->setIcon(glyph);
    // The restored bounds; the window opens maximised over them.
    move(190, 108);
    wireShell();
    wireMortarPanel();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::wireShell() {
    ui->RadioButton1->onClick = [this] { RadioButton1Click(); };
    ui->RadioButton2->onClick = [this] { RadioButton2Click(); };
    ui->RadioButton3->onClick = [this] { RadioButton3Click(); };
    for (BitBtn* close : {ui->BitBtn2, ui->BitBtn6, ui->BitBtn11, ui->BitBtn13}) {
        close->onClick = [this] { BitBtn2Click(); };
    }
    ui->SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    ui->Panel5->onClick = [this] { Panel5Click(); };
    ui->BitBtn12->onClick = [this] { BitBtn12Click(); };
    ui->Image2->onClick = [this] { Image2Click(); };
}

void TForm1::FormCreate() { setWindowState(windowState() | Qt::WindowMaximized); }

void TForm1::Vybor() {
    ui->RadioButton1->hide();
    ui->RadioButton2->hide();
    ui->RadioButton3->hide();
    ui->RadioButton4->hide();
    ui->Memo1->hide();
    // The brickwork panel's lot lines go with the start screen.
    ui->Label11->hide();
    ui->Label12->hide();
}

void TForm1::BitBtn2Click() {
    ui->Panel1->hide();
    ui->Panel3->hide();
    ui->Panel2->hide();
    ui->Panel4->hide();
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

void TForm1::SpeedButton1Click() { ui->Panel5->show(); }

void TForm1::Panel5Click() { ui->Panel5->hide(); }

void TForm1::BitBtn12Click() {
    ui->Image2->show();
    ui->Panel2->hide();
}

void TForm1::Image2Click() {
    ui->Image2->hide();
    ui->Panel2->show();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

}  // namespace kladomer
