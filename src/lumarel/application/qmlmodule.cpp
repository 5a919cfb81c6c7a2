/*
 * A static object hands Qt the function below, which Qt calls to declare the module without types.
 */
#include <lumarel/application/qmlmodule.h>

#include <QtQml/qqml.h>
#include <QtQml/qqmlmoduleregistration.h>

namespace {

constexpr char moduleUri[] = "RLumarel";

const QQmlModuleRegistration moduleRegistration(moduleUri, qml_register_types_RLumarel);

} // namespace

void qml_register_types_RLumarel()
{
    qmlRegisterModule(moduleUri, 1, 0);
}
