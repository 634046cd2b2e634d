#pragma once
// The start screen's widgets that taptap_manager drives. The start screen's layout fills them and
// hands them to the manager when it starts; outside the start screen they are all empty.
#include "engine/scene/ObjectRef.h"

namespace gs {
class FieldVisitor;
class UILabel;
class UISprite;
}  // namespace gs

namespace gs::online {

struct StartScreenWidgets {
    ComponentRef<UISprite> head_icon;
    ComponentRef<UILabel> user_name;
    ComponentRef<UILabel> ver_text;
    ObjectRef taptap_login_btn;
    ObjectRef btn_login_out_obj;
    ObjectRef btn_start_obj;
    ObjectRef taptap_shiming_pop_obj;
    ObjectRef no_net_panel;
    ObjectRef data_wrong_obj;
    ObjectRef data_wrong_obj_quit;
    ObjectRef sign_in_pop;  // our sign-in dialog (name, password, create account)
    // The cloud save panel.
    ObjectRef taptap_download;
    ObjectRef taptap_upload;
    ComponentRef<UILabel> local_game_save;
    ComponentRef<UILabel> cloud_game_save;
    ComponentRef<UILabel> local_game_save_time;
    ComponentRef<UILabel> cloud_game_save_time;
    ObjectRef cloud_btn_obj;
    ObjectRef cloud_text_obj;

    // Visits every widget under its own name.
    void Visit(FieldVisitor& fields);
};

}  // namespace gs::online
