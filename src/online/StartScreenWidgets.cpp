/*
 * Lists the start screen's widgets for a field visitor, pairing each reference with the name it is
 * known by. A widget added to the struct must be added here as well, or visitors will not see it,
 * and each string has to stay the same as the name used in the layout.
 */
#include "online/StartScreenWidgets.h"

#include "engine/resources/FieldVisitor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace gs::online {

void StartScreenWidgets::Visit(FieldVisitor& fields) {
    fields("head_icon", head_icon)("user_name", user_name)("ver_text", ver_text);
    fields("taptap_login_btn", taptap_login_btn)("btn_login_out_obj", btn_login_out_obj);
    fields("btn_start_obj", btn_start_obj)("taptap_shiming_pop_obj", taptap_shiming_pop_obj);
    fields("no_net_panel", no_net_panel)("data_wrong_obj", data_wrong_obj);
    fields("data_wrong_obj_quit", data_wrong_obj_quit)("sign_in_pop", sign_in_pop);
    fields("taptap_download", taptap_download)("taptap_upload", taptap_upload);
    fields("local_game_save", local_game_save)("cloud_game_save", cloud_game_save);
    fields("local_game_save_time", local_game_save_time);
    fields("cloud_game_save_time", cloud_game_save_time);
    fields("cloud_btn_obj", cloud_btn_obj)("cloud_text_obj", cloud_text_obj);
}

}  // namespace gs::online
