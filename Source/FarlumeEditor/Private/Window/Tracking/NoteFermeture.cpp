/*
 * Builds a fixed note in small secondary text, in seven languages. It reads no reply and has no
 * handler.
 */
#include "Window/Tracking/BlocsSuivi.h"

#include "Core/KitWidgets.h"
#include "Core/Langue.h"
#include "Core/Palette.h"
#include "Widgets/Text/STextBlock.h"

TSharedRef<SWidget> ConstruireNoteFermeture()
{
	// The text tells the user that closing Unreal does not stop the render and that the frames
	// arrive in the output folder. It also says the computer must stay on and online, and that if
	// it restarts, retrieval resumes the next time the project opens.
	return BlocTexte(
		TexteLangue(
			TEXT("Vous pouvez fermer Unreal : le rendu continue sur nos machines et les images arrivent dans votre dossier de sortie. Gardez simplement l'ordinateur allumé et connecté ; s'il redémarre, la récupération reprend à la prochaine ouverture du projet."),
			TEXT("You can close Unreal: the render keeps going on our machines and the frames land in your output folder. Just keep the computer on and online; if it restarts, retrieval resumes the next time you open the project."),
			TEXT("Puede cerrar Unreal: el render continúa en nuestras máquinas y los fotogramas llegan a su carpeta de salida. Solo mantenga el equipo encendido y conectado; si se reinicia, la descarga se reanuda la próxima vez que abra el proyecto."),
			TEXT("Sie können Unreal schließen: Das Rendering läuft auf unseren Maschinen weiter und die Bilder landen in Ihrem Ausgabeordner. Lassen Sie den Computer einfach eingeschaltet und online; nach einem Neustart wird der Abruf beim nächsten Öffnen des Projekts fortgesetzt."),
			TEXT("Unreal を閉じてもかまいません。レンダリングは当社のマシンで続行され、フレームは出力フォルダーに届きます。コンピューターの電源を入れたまま、オンラインにしておいてください。再起動した場合は、次にプロジェクトを開いたときに受け取りが再開されます。"),
			TEXT("您可以关闭 Unreal：渲染会在我们的机器上继续进行，帧会保存到您的输出文件夹。只需保持电脑开机并联网；如果电脑重启，下次打开项目时会继续取回。"),
			TEXT("Unreal을 닫아도 됩니다. 렌더링은 저희 머신에서 계속되고 프레임은 출력 폴더에 저장됩니다. 컴퓨터를 켜 두고 온라인 상태로 유지하기만 하면 됩니다. 재시작되면 다음에 프로젝트를 열 때 받기가 다시 시작됩니다.")),
		9, CouleurSecondaire, false);
}
