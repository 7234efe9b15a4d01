"""The cause of a file the service could not use, in the user's language: the system's own
message is English whatever the interface says, so it goes to the log only."""

import errno

from .fichiers import PasUnFichier
from .langues import texte

# Each cause's words: English, French, then the other languages.
_SANS_DROITS = ("no permission", "pas d'autorisation",
                dict(es="sin permiso", de="keine Berechtigung", ja="権限がありません", zh="没有权限", ko="권한 없음"))
_DISQUE_PLEIN = ("disk full", "disque plein",
                 dict(es="disco lleno", de="Datenträger voll", ja="ディスクの空き容量がありません", zh="磁盘已满", ko="디스크 공간 부족"))
_CAUSES = {
    errno.EACCES: _SANS_DROITS,
    errno.EPERM: _SANS_DROITS,
    errno.EIO: ("input/output error", "erreur d'entrée-sortie",
                dict(es="error de entrada/salida", de="Ein-/Ausgabefehler", ja="入出力エラー", zh="输入/输出错误", ko="입출력 오류")),
    errno.ENOSPC: _DISQUE_PLEIN,
    errno.EDQUOT: _DISQUE_PLEIN,
    errno.EROFS: ("read-only disk", "disque en lecture seule",
                  dict(es="disco de solo lectura", de="schreibgeschützter Datenträger", ja="読み取り専用のディスク", zh="只读磁盘",
                       ko="읽기 전용 디스크")),
    errno.ELOOP: ("symbolic link", "lien symbolique",
                  dict(es="enlace simbólico", de="symbolischer Link", ja="シンボリックリンク", zh="符号链接", ko="심볼릭 링크")),
    errno.ENOENT: ("not found", "introuvable",
                   dict(es="no encontrado", de="nicht gefunden", ja="見つかりません", zh="找不到", ko="찾을 수 없음")),
    errno.EISDIR: ("a folder, not a file", "un dossier, pas un fichier",
                   dict(es="una carpeta, no un archivo", de="ein Ordner, keine Datei", ja="ファイルではなくフォルダー",
                        zh="是文件夹而非文件", ko="파일이 아닌 폴더")),
}


_PAS_UN_FICHIER = ("not a regular file", "pas un fichier ordinaire",
                   dict(es="no es un archivo normal", de="keine normale Datei", ja="通常のファイルではありません", zh="不是普通文件",
                        ko="일반 파일이 아님"))


def cause(panne):
    """The system error's cause as a few words for the user; an error without words of its own
    is named by its code ("EBADF"), a code being no English sentence. A file found to be of
    another kind than a regular one (a named pipe, a device) is named by its kind."""
    if isinstance(panne, PasUnFichier):
        en, fr, autres = _PAS_UN_FICHIER
        return texte(en, fr, **autres)
    if panne.errno in _CAUSES:
        en, fr, autres = _CAUSES[panne.errno]
        return texte(en, fr, **autres)
    code = errno.errorcode.get(panne.errno) or "—"
    return texte("system error %s", "erreur système %s", es="error del sistema %s", de="Systemfehler %s",
                 ja="システムエラー %s", zh="系统错误 %s", ko="시스템 오류 %s") % code
