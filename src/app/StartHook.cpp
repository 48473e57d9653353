// The first and the last call that the Java activity makes into the library.

#include "app/AppDelegate.h"
#include "engine/base/EngineThread.h"
#include "engine/scene/Director.h"
#include "platform/JavaHalf.h"
#include "platform/ZvPlatform.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_marnet_halvo_qp_ActivityMain_nativeInit(JNIEnv* env, jobject) {
    const engine::EngineLock lock;
    engine::Director::getInstance().setApplication(std::make_unique<AppDelegate>());
    env->GetJavaVM(&gJavaVM);
    ZvPlatform::GetInstance()->init(gJavaVM);
}

JNIEXPORT void JNICALL Java_com_marnet_halvo_qp_ActivityMain_nativeDestroy(JNIEnv*, jobject) {
    const engine::EngineLock lock;
    engine::Director::getInstance().shutdown();
    gJavaVM = nullptr;  // singletons that are destroyed at exit must not call a VM that is gone
}

}  // extern "C"
