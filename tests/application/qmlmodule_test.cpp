/*
 * Tests that the library's QML module is built in as a resource and that an engine can import it
 * in version 1 but not in version 2.
 */
#include <support/temporaryfile.h>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

TEST(QmlModule, HasItsQmldirByteForByte)
{
    // The comparison includes the line ends, which are a carriage return and a line feed, and the
    // blank line at the end.
    EXPECT_EQ(readFile(":/RLumarel/qmldir").toStdString(), "module RLumarel\r\n"
                                                           "linktarget lumarelplugin\r\n"
                                                           "optional plugin lumarelplugin\r\n"
                                                           "classname RLumarelPlugin\r\n"
                                                           "typeinfo lumarel.qmltypes\r\n"
                                                           "prefer :/RLumarel/\r\n"
                                                           "\r\n");
}

TEST(QmlModule, IsImportedByAnEngineAsVersion1)
{
    // QCoreApplication keeps a reference to argc, so the variable has to outlive it.
    int argc = 0;
    const QCoreApplication application(argc, nullptr);
    QQmlEngine engine;
    const auto errorsOf = [&engine](const QByteArray& module) {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport " + module + "\nQtObject {}", {});
        return component.errorString().toStdString();
    };
    EXPECT_EQ(errorsOf("RLumarel 1.0"), "");
    EXPECT_NE(errorsOf("RLumarel 2.0"), "");

    // With the resources on its path, the engine finds the qmldir and must do without the plug-in.
    engine.addImportPath(":/");
    // Without this the engine could answer from what it resolved before the path was added, and
    // the qmldir would not be put to use.
    engine.clearComponentCache();
    EXPECT_EQ(errorsOf("RLumarel 1.0"), "");
}
