// The print module: looked for in its folders in order, loaded, showing the
// pages the program lays out, and a warning box instead of the preview when it
// cannot be found.
#include "print/print_module.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPagedPaintDevice>
#include <QTemporaryDir>
#include <QWidget>
#include <vector>

#include "estimate/estimate_pages.h"
#include "estimate_ui/estimate_files.h"
#include "print_module_location.h"
#include "tests/support/gui_test_main.h"

namespace kladomer {
namespace {

// The expected texts contain Cyrillic, so the bytes are decoded explicitly as UTF-8.
QString s(const char* text) { return QString::fromUtf8(text); }

// The folders a row looks in.
enum class Folder {
    WithModule,  // the tests' own, beside which the build puts the module
    Empty,
    WithNonLibrary,  // holds a text file under the module's name
};

// The folders stand in search order, and loads says whether a module must be found in one of them.
// They are kept as enumerators because the temporary paths do not exist until a fixture is built.
struct FolderRow {
    const char* name;
    std::vector<Folder> folders;
    bool loads;
};

void PrintTo(const FolderRow& row, std::ostream* out) { *out << row.name; }

// Gives each test its own pair of temporary folders, one left empty and one holding a file that
// has the module's name but is not a library.
class PrintModuleTest : public ::testing::Test {
public:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test works with a
        // folder that was not created.
        ASSERT_TRUE(empty_.isValid());
        ASSERT_TRUE(nonLibrary_.isValid());
        QFile file(QDir(nonLibrary_.path()).filePath(QString::fromUtf8(kPrintModuleFile)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when it goes out of scope at the end of SetUp, so its content is on
        // disk before a test looks for it.
        file.write("not a library\n");
    }

    QString path(Folder folder) const {
        switch (folder) {
            case Folder::WithModule:
                return QCoreApplication::applicationDirPath();
            case Folder::Empty:
                return empty_.path();
            case Folder::WithNonLibrary:
                return nonLibrary_.path();
        }
        // Reached only for a value outside the enumeration. The switch has no default, so a
        // compiler can warn when a new folder kind is not handled.
        return {};
    }

private:
    // QTemporaryDir removes its folder when destroyed, so the paths are valid only while the
    // fixture lives.
    QTemporaryDir empty_;
    QTemporaryDir nonLibrary_;
};

// Adds the parameter to the shared fixture through WithParamInterface. TestWithParam would bring
// in a second Test base class.
class PrintModuleFolders : public PrintModuleTest,
                           public ::testing::WithParamInterface<FolderRow> {};

TEST_P(PrintModuleFolders, LoadsFromTheFirstFolderHoldingALoadableModule) {
    QStringList folders;
    for (Folder folder : GetParam().folders) folders << path(folder);
    // Only whether an entry point was found is compared; it is not called here.
    EXPECT_EQ(loadPrintPreview(folders) != nullptr, GetParam().loads);
}

// The third row shows that a file which cannot be loaded does not end the search, and the last
// that an empty list simply finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Print, PrintModuleFolders,
    ::testing::Values(
        FolderRow{"BesideTheProgram", {Folder::WithModule}, true},
        FolderRow{"AfterAFolderWithoutIt", {Folder::Empty, Folder::WithModule}, true},
        FolderRow{"AfterAFileThatIsNoLibrary", {Folder::WithNonLibrary, Folder::WithModule}, true},
        FolderRow{"NotInTheFolder", {Folder::Empty}, false},
        FolderRow{"OnlyAFileThatIsNoLibrary", {Folder::WithNonLibrary}, false},
        FolderRow{"NoFolders", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A document that counts the module's paint requests and what it was handed.
class CountingDocument : public PrintableDocument {
public:
    QString title() const override { return QStringLiteral("Смета"); }
    // The interface makes paint const, so what it records has to be kept in mutable members.
    void paint(QPagedPaintDevice& device) const override {
        ++requests;
        pageSize = device.pageLayout().pageSize();
    }

    mutable int requests = 0;
    mutable QPageSize pageSize;
};

TEST_F(PrintModuleTest, PreviewAsksTheDocumentToPaintThePages) {
    const PrintPreviewEntry preview = loadPrintPreview({path(Folder::WithModule)});
    ASSERT_NE(preview, nullptr);
    QWidget parent;
    const CountingDocument document;
    QString dialogClass;
    QString dialogTitle;
    {
        // The handler must be in place before preview is called, because it reads the dialog which
        // that call opens and then closes it. The inner braces end its life before the checks.
        const test::DialogHandler answer([&](QWidget* dialog) {
            dialogClass = QString::fromUtf8(dialog->metaObject()->className());
            dialogTitle = dialog->windowTitle();
            dialog->close();
        });
        preview(&parent, document);
    }
    // The class is compared by its meta-object name, so this test needs no header of the dialog's
    // own.
    EXPECT_EQ(dialogClass, s("QPrintPreviewDialog"));
    EXPECT_EQ(dialogTitle, s("Печать: Смета"));
    // A preview may ask for its pages more than once while it lays itself out, so the exact count
    // is left open.
    EXPECT_GE(document.requests, 1);
    EXPECT_EQ(document.pageSize.id(), QPageSize::A4);
}

TEST_F(PrintModuleTest, WithoutTheModuleTheUserIsWarnedInsteadOfThePreview) {
    QWidget parent;
    // Created before the call so that the warning is caught as it appears.
    const test::MessageBoxCatcher boxes;
    printEstimatePages(parent, EstimatePages::forJob(Job{}, QDate::currentDate()),
                       {path(Folder::Empty)});
    // Stops the test unless there is exactly one box, since the next line takes the first element.
    ASSERT_EQ(boxes.seen().size(), 1);
    const test::SeenMessageBox& box = boxes.seen()[0];
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.title, s("Кладомер"));
    EXPECT_EQ(box.text, s("Печать недоступна: не найден модуль печати."));
    EXPECT_EQ(box.informativeText,
              s("Сохраните расчет в PDF и напечатайте файл из другой программы."));
    EXPECT_EQ(box.buttons, QStringList{s("ОК")});
}

TEST_F(PrintModuleTest, LooksBesideTheProgramThenWhereItIsInstalled) {
    const QString program = QCoreApplication::applicationDirPath();
    const QString installed = QString::fromUtf8(kPrintModuleFromProgram);
    // Relative, so that a moved installation still finds its module.
    EXPECT_TRUE(QDir::isRelativePath(installed)) << installed.toStdString();
    EXPECT_TRUE(installed.endsWith(s("/kladomer"))) << installed.toStdString();
    // List equality checks the order as well as the paths, with the program's own folder first.
    // cleanPath folds the parent steps: "/a/bin" with "../lib/kladomer" becomes "/a/lib/kladomer".
    EXPECT_EQ(printModuleDirectories(),
              (QStringList{program, QDir::cleanPath(program + s("/") + installed)}));
}

}  // namespace
}  // namespace kladomer
