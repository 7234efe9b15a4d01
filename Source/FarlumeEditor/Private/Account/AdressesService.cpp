/*
 * Returns language-specific sample personal and school e-mail addresses, picked by TexteLangue
 * from seven variants, each built on a reserved example domain.
 */
#include "Account/AdressesService.h"

#include "Core/Langue.h"

FString AdresseCourrielExemple()
{
	return TexteLangue(
		TEXT("camille@example.com"), TEXT("alex@example.com"), TEXT("lucia@example.com"), TEXT("max@example.com"),
		TEXT("alex@example.com"), TEXT("alex@example.com"), TEXT("alex@example.com"));
}

FString AdresseEcoleExemple()
{
	return TexteLangue(
		TEXT("camille.martin@etu.univ.example"), TEXT("alex.smith@students.university.example"),
		TEXT("lucia.garcia@alumnos.universidad.example"), TEXT("max.mustermann@stud.uni.example"),
		TEXT("taro.yamada@st.daigaku.example"), TEXT("wei.zhang@stu.daxue.example"), TEXT("minjun.kim@st.daehak.example"));
}
